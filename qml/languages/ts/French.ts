<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Organiser les travaux</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Sélectionnez tous les travaux à déplacer depuis Travaux non classés</translation>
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
            <translation>Nouveau système laser</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Terminer</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Non valide</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Non installé</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Systèmes sur votre réseau</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Recherche de systèmes sur votre réseau</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>Aucun système laser trouvé sur votre réseau !</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Vérifiez que le graveur est allumé, relié par Ethernet ou USB et dispose du dernier micrologiciel.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Cette fonction ne fonctionne pas avec les types de graveurs suivants</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Mon système n'est pas dans la liste</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Ajouter manuellement</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Sélectionnez la série du système</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Sélectionnez le modèle</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Sélectionnez le laser %1 installé</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Indiquez les informations d'impression</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Adresse IP</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Choisir plutôt %1</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Pilote d'impression</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Indiquez des informations supplémentaires (facultatif)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Numéro de série</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Il s'agit du numéro de série affiché dans le menu de configuration.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Ce n'est PAS le numéro de série imprimé au dos de la machine.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Système Pexo installé</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Taille du champ</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Donnez un nom à ce système laser</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>Le système laser doit avoir un nom</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>Le nom du système laser doit être unique</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>Laser %1</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Utiliser plutôt %1</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Autre</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Réussi !</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Impossible de se connecter à la machine sélectionnée. Vérifiez que la machine est allumée.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>Impossible d'exécuter l'action sur la machine. Le micrologiciel de la machine doit peut-être être mis à jour.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>Impossible d'accéder au fichier sélectionné.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>Les travaux enregistrés ont été sauvegardés.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>La configuration a été sauvegardée.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>Les travaux enregistrés ont été restaurés.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>La configuration a été restaurée. Veuillez redémarrer le système laser.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>La capture d'écran a été enregistrée.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>Le fichier sélectionné n’est pas une archive de sauvegarde ou il est endommagé. Rien n’a été envoyé à la machine.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Épaisseur</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>Palpeur</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>Dépannage</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Paramètres Talvex</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>File d'impression</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Système de caméras</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Étalonnage</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Étalonner les caméras zénithales</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Étalonner la caméra de lentille</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Vidéo en direct</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Caméra zénithale</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Caméra du chariot de lentille</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Étalonnage de la caméra de lentille</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Étalonnage des caméras zénithales</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Placez la mire d'étalonnage sur le plateau, le cercle vert dans le coin supérieur gauche, puis fermez le capot.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>Les caméras zénithales de %1 vont être étalonnées.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Appuyez sur Continuer lorsque vous êtes prêt.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Étalonnage des caméras zénithales...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Cela peut prendre quelques minutes.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Placez une feuille de matériau dans le coin supérieur gauche du plateau, assez grande pour un motif de 6 x 6 pouces.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>Le motif d'étalonnage sera envoyé à %1.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Appuyez sur Continuer pour l'envoyer.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>Le motif d'étalonnage a été envoyé à la machine. Lancez le travail sur la machine.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Attendez la fin de la gravure du motif et laissez le matériau en place.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>Le chariot se place sur les repères d'étalonnage et cherche le motif gravé...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Démarrage de l'étalonnage...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Repère de calage %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Sélectionnez dans la vidéo le repère de calage qui correspond au repère surligné en ROSE dans l'aperçu d'impression.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Confirmer et imprimer</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Vérifiez que la superposition vectorielle correspond bien à la découpe vectorielle prévue. Une recherche rapide localise exactement tous les repères de calage pour une découpe aussi précise que possible.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Veuillez patienter...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Veuillez patienter pendant la localisation exacte des repères de calage...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Étape précédente</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Choisir un autre repère</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Rétablir la taille de l'aperçu</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Réduire l'aperçu</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Rouge</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Rouge foncé</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Vert foncé</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Bleu foncé</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Jaune</translation>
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
            <translation>Jaune foncé</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Magenta foncé</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Cyan foncé</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Noir</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>Gris 90 %</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>Gris 80 %</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>Gris 70 %</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>Gris 60 %</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>Gris 50 %</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>Gris 40 %</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>Gris 30 %</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>Gris 20 %</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>Gris 10 %</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>Rouge CMJN</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>Vert CMJN</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>Bleu CMJN</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>Jaune CMJN</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>Magenta CMJN</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>Cyan CMJN</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>Noir CMJN</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>Gris 90 % CMJN</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>Gris 80 % CMJN</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>Gris 70 % CMJN</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>Gris 60 % CMJN</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>Gris 50 % CMJN</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>Gris 40 % CMJN</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>Gris 30 % CMJN</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>Gris 20 % CMJN</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>Gris 10 % CMJN</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Non valide</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Redémarrage nécessaire</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>Le programme doit redémarrer pour appliquer ce changement.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Voulez-vous redémarrer le programme maintenant ?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>Le réglage n'a pas pu être enregistré. Un autre programme utilise peut-être la configuration ; veuillez réessayer.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>Le réglage n'a pas pu être enregistré. Le disque est peut-être plein ; libérez de l'espace et réessayez.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Créer une ligne de construction</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>Masquer %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>Afficher %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Ouvrir %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>File d'impression</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Paramètres Talvex</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Quitter (déconseillé)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Un travail d'impression est en cours de réception !</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Impression de la page %1 sur %2</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Connexion à %1.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Impossible de se connecter à l'adresse IP indiquée : %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Solution proxy</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Paramètres Talvex</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Options avancées</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Il peut être nécessaire d'activer l'option %1. Activez l'option %1 dans %2.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>Envoi de %1 Ko à %2.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Envoi du fichier d'impression terminé.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>%1 Ko envoyés sur %2 Ko.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Une erreur s'est produite.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Erreur d'impression</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Impossible de se connecter au pilote indiqué : %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Impossible d'envoyer le fichier d'impression à %1 : %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>Le fichier d'impression « %1 » est vide. Rien n'a été envoyé à %2.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>La page %1 sur %2 de l'impression « %3 » n'a pas été envoyée entièrement à %4.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>L'impression « %1 » n'a pas été envoyée entièrement à %2.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>Le nom %1 n'a pas pu être résolu sur le réseau en %2 s.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>La machine a cessé de recevoir les données de l’impression.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>La machine n’a pas répondu à temps.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>La machine a refusé l’impression.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>La machine a mis fin à la connexion avant d’avoir reçu toute l’impression.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>Le côté réseau de la machine a reçu toute l’impression, mais la machine n’a pas confirmé l’avoir lue : elle n’a pas mis fin à la connexion dans un délai de %1 s. Elle peut encore l’imprimer : vérifiez sur la machine avant de réimprimer la tâche.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Elle a répondu %1 à la demande d’accepter un nouveau travail d’impression : elle est peut-être occupée ou pas prête. Vérifiez la machine, puis imprimez de nouveau le travail.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Elle a répondu %1 au nom et à la description du travail d’impression. Imprimez de nouveau le travail ; s’il est refusé encore, redémarrez la machine.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Elle a répondu %1 à l’annonce de la taille du fichier d’impression (%2 Ko) : elle n’a peut-être pas de place pour lui. Supprimez les travaux terminés de la mémoire de la machine, puis imprimez de nouveau le travail.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Elle a répondu %1 après avoir reçu le fichier d’impression. Vérifiez la machine, puis imprimez de nouveau le travail.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Elle a répondu %1 pendant la réception du fichier d’impression, avant de l’avoir reçu en entier. Vérifiez la machine, puis imprimez de nouveau le travail.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Remarque : l'impression a été annulée. Ce travail ne sera pas envoyé au système laser.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Erreur de génération d'impression</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Erreur non gérée.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si l'erreur persiste, contactez le support Talvex.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Génération des données de gravure.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Impossible de générer des données %1 pour ce système laser.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravure</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Pour une clôture, il faut au moins un processus vectoriel.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Indiquez une clôture valide pour ce travail de tampon.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Calcul du profil vectoriel.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Impossible de déterminer les zones remplies pour les hachures.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Détermination de toutes les zones remplies.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachure</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Génération de la page %1 sur %2.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Transformation non valide pour l'impression de ce travail.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Tous les processus de ce travail sont désactivés ou vides. Activez au moins un processus non vide avant d'imprimer.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Les travaux de tampon et 3D ne peuvent pas être imprimés avec des processus fibre.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Ce travail ne tient pas sur le plateau. Réimprimez-le sur la bonne machine ou, s'il s'agit d'un travail caméra, relancez la recherche des repères de calage.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>Une image de la page %1 du travail « %2 » n’a pas pu être lue entièrement : ses données sont endommagées ou tronquées.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Des parties de ce travail se trouvent hors de la zone de travail et ne seront pas imprimées en entier.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Mise à jour de la base de données</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Mise à jour des machines...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Mise à jour de la table des travaux...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Mise à jour des paramètres...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Mise à jour de la table des dossiers de paramètres...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Mise à jour de la table des paramètres...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Mise à jour des paramètres de travail...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Mise à jour des données de travail...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Finalisation des données de travail...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Mise à jour des paramètres de hachure...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Mise à jour des paramètres de matériau...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Suppression des paramètres de matériau en double...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Conversion des paramètres de travail...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Renommage des valeurs de table...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Mise à jour des dossiers de paramètres de travail...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Mise à jour des dossiers de travaux...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>Supprimer %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Élément(s)</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Boîte de dialogue</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Enregistrer sous</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Suivant</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Impression directe</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Téléverser</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Machine actuelle</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Aucun pilote sélectionné</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>Fichier d'impression</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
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
            <translation>Aucun travail dans %1.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Paramètres Talvex</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Ouvrir %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>File d'impression</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>Le processus est vide</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Modifier les paramètres</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Un espacement de hachures de %1 mm donne trop de lignes de hachure pour la grille de test (au plus %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>La grille de test aurait %1 cellules ; une grille de test peut avoir au plus %2 cellules.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>La valeur %1 est inférieure au minimum %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>La valeur %1 est supérieure au maximum %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>la longueur est inférieure à %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>la longueur est supérieure à %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>inférieur à %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>supérieur à %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>La gravure n'est pas disponible pour la machine indiquée : %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>Le tramage 3D en niveaux de gris n'est pas disponible pour la machine indiquée : %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>Une résolution de gravure non valide a été indiquée : %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Valeur de mise au point inattendue dans un processus. Avec la mise au point automatique activée, toutes les valeurs de mise au point des processus doivent être définies ; désactivée, aucune ne doit l'être.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>Valeur minimale</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Valeur maximale</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Format non valide</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Nombre non valide</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Exporter les paramètres de travail</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Nom des paramètres</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Exporter les processus vides</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>Exporter vers le matériau</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Nom des paramètres</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Téléverser le micrologiciel</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Téléverser</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>Fichier du micrologiciel</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Fichiers hex (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Machine actuelle</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Aucun pilote sélectionné</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Vérifiez que le fichier hex est destiné à la machine sélectionnée ci-dessus</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Version détectée :</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>La somme de contrôle ne correspond pas ! Le fichier est corrompu.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Ce fichier hex ne correspond pas à la machine sélectionnée.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Impossible d'ouvrir le fichier sélectionné.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Monter</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Descendre</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Supprimer %1</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Modifier le nom de %1</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Ajouter un dossier</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accepter</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>Abandon du travail.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>L'exécutable %1 est introuvable.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Exécutez %1 dans le dossier d'installation de %2.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Impossible de lancer l'analyseur de fichiers.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>Les données du travail sont vides !</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>Une erreur inconnue s'est produite dans l'analyseur de travaux.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>L'analyseur de travaux a rencontré une erreur !</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>Le travail est trop volumineux : son dessin occuperait plus de %1 Mo.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>La tâche a dépassé la limite de temps du convertisseur (%1 secondes) et a été arrêtée.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>Les données d'impression ne sont pas du PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>La tâche n'a pas pu être convertie.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Le travail est conservé et sera repris dès qu'il y aura de la place pour lui.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Le document s'est terminé par une erreur après une partie de ses pages. Les pages produites avant l'erreur ont été conservées ; le reste peut manquer.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Le document se termine avant la fin qu'il annonce : il a été coupé en route. Les pages qu'il contient ont été conservées ; le reste peut manquer.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Le document « %1 » se termine avant la fin qu'il annonce : il a été coupé en route. Les pages qu'il contient ont été conservées ; le reste peut manquer.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Le document « %1 » s'est terminé par une erreur après une partie de ses pages. Les pages produites avant l'erreur ont été conservées ; le reste peut manquer.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>Le document demande à l'imprimante plus de %1 copies d'une page ; une tâche est acceptée avec %1 copies au plus.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>Le travail est trop volumineux : dessiner une de ses pages demanderait plus de mémoire que la conversion ne peut en utiliser.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>Panneau de commande K5</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>Configurer un graveur %1</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>Aucun graveur K5 n'est relié en USB.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Numéro de série</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Adresse IP</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Masque de réseau</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Passerelle</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>Décalage X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Décalage Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Correction d'angle (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Petit</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grand</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>Saut (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>Laser éteint (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Laser allumé (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Marquage (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>Polygone (ms)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Cette page est ignorée et ne sera pas imprimée</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Cochez la case à côté du numéro de page pour réactiver cette page</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Machine</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Sous-dossier</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Créé</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Imprimé</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Aperçu</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Processus</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avancé</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historique</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Magnétisme</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Combiné</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravure</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vecteur</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Nouveau processus</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Scinder par</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Filets</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Fusionner avec</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Historique d'impression récent</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Nom de la machine</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Saisissez vos notes ici</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importer des paramètres de travail</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Exporter les paramètres de travail</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Impression rapide</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Connecter</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Déconnecter</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Aperçu sans moyenne</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Aperçu moyenné par lots</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Aperçu à moyenne glissante</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Activer l'exposition automatique adaptative</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Désactiver l'exposition automatique adaptative</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Déplacer les éléments vers le processus</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Coller sur place</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Retourner horizontalement</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Retourner verticalement</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Supprimer %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Élément(s)</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Grouper les éléments</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Dissocier les éléments</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>Le dessin ne peut pas encore être lu : le système manque de ressources. Il sera affiché dès qu’il pourra être lu.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Le travail est trop volumineux : son dessin compte plus de %1 éléments, plus que le Job Manager ne peut ouvrir.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Des parties du dessin n'ont pas pu être lues et sont omises du travail :</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>Le dessin du travail n'a pas pu être lu dans la base de données. Un autre programme a peut-être supprimé ou remplacé le fichier de la base de données. Fermez le travail sans l'enregistrer et rouvrez-le une fois la base de données revenue.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>HD+ s'est arrêté car la porte a été ouverte.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>HD+ s'est arrêté car le plateau a bougé.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>HD+ s'est arrêté car un travail a démarré.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>HD+ s'est arrêté car le chariot a bougé.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>HD+ s'est arrêté suite à une action sur le système laser.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>HD+ s'est arrêté car un module rotatif est branché.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ s'est arrêté pour une raison inconnue : %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Grouper les éléments</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Dissocier les éléments</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Génération du motif de hachure %1 sur %2.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Finalisation des motifs de hachure.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Hachure %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Ajouter des hachures</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Série d'angles de hachure</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Monter</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Descendre</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Supprimer %1</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachure</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Espacement</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angle</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>deg.</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Passes</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>Mode %1</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>Le chariot suit la zone visible dans l'aperçu pour fournir des images haute définition de la zone de travail.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Numéro de série</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Texte de l'erreur</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Erreur de connexion</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Une erreur s'est produite lors de la communication avec un graveur.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Nom du travail</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Dernière impression</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Supprimé</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Recherche des repères</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Veuillez patienter pendant la localisation exacte des repères de calage...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Remarque : la machine doit être reliée en USB et le numéro de série correctement défini.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Info-bulle</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Charger un élément de paramètres de travail</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Sélectionner un paramètre de bibliothèque</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>Aucun paramètre de travail à importer.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Charger un élément de la bibliothèque de matériaux</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Sélectionner un paramètre de bibliothèque</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravure</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachure</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vecteur</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>Traitement du travail...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Enregistrement du travail...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Réception des données...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Machine</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>Le dossier choisi pour le travail n'existe plus ; un autre programme l'a peut-être supprimé entre-temps. Le travail a été enregistré parmi les travaux non catégorisés.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>Le sous-dossier choisi pour le travail n'existe plus ; un autre programme l'a peut-être supprimé entre-temps. Le travail a été enregistré dans son dossier.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Deux verrouillages ouverts</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Verrouillage %1 ouvert</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Vérifiez que le capot est bien fermé.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>Le travail « %1 » contient des modifications non enregistrées.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Voulez-vous les enregistrer ?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Modifications non enregistrées</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Mise au point auto</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Résolution</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Sens de gravure</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Voulez-vous vraiment rétablir l'état d'origine des graphiques et de tous les processus ?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Toutes les modifications des graphiques seront perdues. Les graphiques reprendront la position qu'ils avaient lors du premier envoi du travail à %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Confirmation du rétablissement</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Dernière impression</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Créé</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Non calculé</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Type jante</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>Mandrin 3 mors</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Centre-centre</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Gauche-centre</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Droite-centre</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Centre-haut</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Centre-bas</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Haut gauche</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Haut droite</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Bas gauche</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Bas droite</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Type de gravure</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Tampon</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Grille vectorielle</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Copies</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Point de centrage</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>Position X</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Position Y</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>Décalage %1</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Les valeurs positives décalent le point de centrage vers la droite</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Les valeurs positives décalent le point de centrage vers le bas</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Comp. vitesse</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Comp. puissance</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>Rotatif</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>Diamètre rotatif</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Largeur de page</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Hauteur de page</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Paramètres du tampon</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Épaulement</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Élargissement</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Clôture</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Vecteur extérieur</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Zone englobante</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Marges de clôture</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Travail</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Matériau</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Paramètres de travail</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Sélectionnez un sous-dossier</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Sélectionnez un élément</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Supprimer %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Monter %1</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Descendre %1</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Définir par défaut</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>Modifier %1</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Impression rapide</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Ajouter un sous-dossier</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accepter</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Aucun sous-dossier</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Cliquez ici pour ajouter un sous-dossier.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>C'est le début de votre propre bibliothèque !</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Sélectionnez une imprimante</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>Le travail a été abandonné.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Génération du fichier d'impression terminée.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Rien à graver ni à découper.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Erreur d'impression</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>La tâche « %1 » n’a rien à graver ni à découper sur ses pages (son dessin est-il placé hors de la page ?). Rien n’a été envoyé à la machine.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Informations sur les paramètres de travail</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Mise au point auto</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Désactivé</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Cliquez ici, ou exportez les paramètres d'un travail, pour remplir ce sous-dossier.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Dossiers</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Dossiers</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Aucun travail non classé</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Imprimez un visuel depuis votre logiciel préféré.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Images qui n'ont pas pu être lues : %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Parties imbriquées sur plus de %1 niveaux</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Copies de parties et remplissages de motif qui seraient trop volumineux</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Tout à partir de la ligne %1, où le texte du dessin est endommagé</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Marqueurs (pointes de flèche et points) aux extrémités et aux angles des lignes</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Lettre</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Chiffre</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Caractère</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Travail supprimé</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Résultats de recherche pour %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si l'erreur persiste, contactez le support Talvex.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>La liste des travaux n'a pas pu être lue entièrement dans la base de données : des travaux peuvent y manquer. Aucun travail n'a été supprimé ; veuillez réessayer.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>Les dossiers de travaux n'ont pas pu être lus entièrement dans la base de données : des dossiers peuvent manquer dans la liste. Aucun dossier n'a été supprimé ; veuillez réessayer.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>La bibliothèque de matériaux n'a pas pu être lue entièrement dans la base de données : des matériaux et des réglages de travail peuvent y manquer. Rien n'a été supprimé ; veuillez réessayer.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>L'historique d'impression de la machine n'a pas pu être lu entièrement dans la base de données : des impressions peuvent y manquer. Rien n'a été supprimé ; veuillez réessayer.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>La liste des machines n'a pas pu être lue entièrement dans la base de données : des machines peuvent y manquer. Aucune machine n'a été supprimée ; veuillez réessayer.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>L'historique d'impression du travail n'a pas pu être lu entièrement dans la base de données : des impressions peuvent y manquer. Rien n'a été supprimé ; veuillez réessayer.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 ne peut pas se relier à %2.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Cela vient souvent du fait que %1 n'est pas lancé.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>Le programme va se fermer.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Erreur de liaison de communication</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Forme d'onde</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Options avancées</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Choisissez un fichier</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Sauvegarde et restauration</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Sauvegarder la configuration</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Restaurer la configuration</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Sauvegarder les travaux enregistrés</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Restaurer les travaux enregistrés</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Utilitaires</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Enregistrer une capture d'écran de la machine</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Non installé</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Panneau de commande</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Système de caméras</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Options avancées</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Téléverser le micrologiciel</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Téléverser un fichier d'impression</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Nom de la machine</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Type d'impression</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Pilote</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Adresse IP</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Pilote d'impression</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Numéro de série</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Il s'agit du numéro de série affiché dans le menu de configuration.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Ce n'est PAS le numéro de série imprimé au dos de la machine.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Série de la machine</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Type de machine</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Taille du champ</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Puissance laser</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Watts</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Système Pexo installé</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>Un système laser doit avoir un nom valide et unique et au moins un laser valide.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>L'adresse IP n'est pas valide : aucune machine n'y est joignable.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>Le câble USB est actuellement %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>connecté</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>déconnecté</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>Vérifiez le câble USB et le numéro de série.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>Le système de caméras est actuellement %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Vérifiez le câble Ethernet Pexo et le numéro de série.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Vérifiez le câble Ethernet ou les paramètres Wi-Fi.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Sélectionnez une imprimante</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>Monter %1</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Système laser</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Descendre %1</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Ajouter un système laser</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Supprimer %1</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Pour commencer, ajoutez d'abord un système laser.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Nouvelle machine</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Nouvelle machine</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Erreur de nom de machine</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>Une machine nommée « %1 » existe déjà !</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Donnez un nom unique à cette machine.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmation de suppression</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Voulez-vous vraiment supprimer cette machine ?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 et tous les matériaux associés à cette machine seront définitivement supprimés.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>La bibliothèque de matériaux de la machine n’a pas pu être écrite dans la base de données. Un autre programme utilise peut-être la base de données ; les réglages de matériaux fournis de la machine sont restés tels quels.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>TRAVAUX</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>PARAMÈTRES MATÉRIAU</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>PARAMÈTRES TRAVAIL</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>SYSTÈME LASER</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Sélectionnez une imprimante</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Redémarrage nécessaire</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Le programme se rouvrira automatiquement.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>La grille de test n'a pas pu être enregistrée comme travail dans la base de données. Un autre programme utilise peut-être la base de données, ou le disque est peut-être plein.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si l'erreur persiste, contactez le support Talvex.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>Aucune grille de test n'a été créée avec ces paramètres :</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>La file d'impression de %1 contenait %2 impression(s), qui n'ont peut-être pas été envoyées. Vérifiez ce qui est parvenu à la machine et imprimez à nouveau les autres.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Tâche non imprimée</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>Les repères d'alignement ont été trouvés, mais la position de la tâche sur ceux-ci n'a pas pu être enregistrée : la tâche n'a donc pas été imprimée. Un autre programme utilise peut-être la base de données : imprimez à nouveau la tâche.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Ces impressions ont été demandées au %1 et rien n’indique qu’elles soient parvenues à la machine : %2. Vérifiez ce qui est parvenu à la machine et imprimez à nouveau les autres.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>Le groupe où les travaux devaient aller a été supprimé entre-temps ; aucun travail n’a été déplacé.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Un travail choisi a été supprimé entre-temps ; il n’a pas été déplacé.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Erreur d'impression</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>Le travail « %1 » n’a pas été imprimé : une autre machine a été choisie avant que son impression puisse commencer. Choisissez la machine et imprimez de nouveau le travail.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>Le travail « %1 » n’a pas été imprimé, car ses modifications n’ont pas pu être enregistrées dans la base de données. Enregistrez de nouveau le travail, puis imprimez-le.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Modifications non enregistrées</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>Les modifications n'ont pas pu être enregistrées. Le %1 se ferme dès qu'elles sont enregistrées ou que l'éditeur est fermé sans elles.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>et %1 de plus, tous nommés dans le journal du programme</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Informations sur le matériau</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Modifier les informations</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Sous-dossier</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Fourni par %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Saisissez vos notes ici</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Gravure</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachure</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vecteur</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Ne plus afficher ce message ?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Cliquez pour voir les options avancées</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Options avancées</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Activer le compte à rebours</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>Le compte à rebours empêche de fermer le message immédiatement. Talvex peut ainsi communiquer clairement les solutions aux problèmes rencontrés. Ne le désactivez que si vous êtes un utilisateur avancé.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Déplacer la sélection</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Nouvelle série d'angles de hachure</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Série de hachures %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>deg.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Pas</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>Envoyer au JM</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Abandonner</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Le travail « %1 » n'a pas pu être enregistré dans la base de données ; les modifications qui lui ont été apportées n'ont pas été enregistrées.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si l'erreur persiste, contactez le support Talvex.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Erreur du Dashboard</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>Impossible d'ouvrir le fichier en lecture.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Erreur de base de données</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>La base de données n'a pas pu ajouter l'élément à : %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Données du travail</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Nouveaux travaux</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>Le travail « %1 » est conservé et sera enregistré dès que la base de données sera disponible.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>La tâche d'impression « %1 » n'a pas pu être écrite sur le disque.</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>Abandon du travail.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>La tâche d'impression est vide : elle ne contient aucune donnée d'impression.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>La tâche d'impression « %1 » est vide : elle ne contient aucune donnée d'impression.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>Le travail est conservé et sera repris au prochain démarrage.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Le travail est trop volumineux : son dessin compte plus de %1 éléments, plus que le Job Manager ne peut ouvrir.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>La tâche a été annulée dans le Dashboard.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Le travail est conservé et sera repris dès qu'il y aura de la place pour lui.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>Le système d'impression conserve le travail et l'envoie de nouveau plus tard.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>La tâche d'impression n'a pas pu être écrite sur le disque.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Des parties du dessin n'ont pas pu être lues et sont omises du travail :</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Des parties du dessin du travail « %1 » n'ont pas pu être lues et en sont omises :</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>La tâche d'impression n'a pas pu être reçue : trop de fichiers sont ouverts en même temps.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>La tâche d'impression « %1 » n'a pas pu être reçue : trop de fichiers sont ouverts en même temps.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>Le travail « %1 » est conservé ; son fichier de base de données a été supprimé, il sera donc enregistré au prochain démarrage du tableau de bord.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Tout</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation>Vecteur</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravure</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Images</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Éléments collés</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Sélection</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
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
            <translation>Gravure</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vecteur</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>Un travail caméra ne doit comporter qu'une page.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Les travaux caméra pour le Sorvek ne sont pris en charge que via %1.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Cliquez sur le bouton %1 pour enregistrer le travail dans %2, d'où il pourra être imprimé.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Envoyer au JM</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Zoom arrière</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Zoom avant</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Ajuster</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>Au plateau</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Aucun système laser sélectionné.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Cette page est ignorée et ne sera pas imprimée</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Ouvrez %1 et vérifiez qu'il y a au moins un graveur dans l'onglet %2.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>SYSTÈME LASER</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>S'il y a déjà un ou plusieurs graveurs, vérifiez que l'un d'eux est sélectionné.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Cochez la case à côté du numéro de page pour réactiver cette page</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Ouvrir %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Processus</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Sélection</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Pages :</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>Imprimer la page</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Panoramique</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Outil de sélection</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Ligne de construction</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Revenir aux graphiques d'origine</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Grouper les éléments</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Dissocier les éléments</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Retourner horizontalement</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Retourner verticalement</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Redimensionner largeur et hauteur proportionnellement</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Redimensionner largeur et hauteur séparément</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Contour</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Caméra</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Mettre en pause la vidéo zénithale.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Démarrer la vidéo zénithale.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Se reconnecter au système de vision</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>Commandes de vision %1</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Renforcer le contraste du visuel</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Copier l'image d'arrière-plan</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Plus de détails avec %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Ne plus afficher</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>Le diamètre saisi dépasse le diamètre maximal autorisé. Il a été ramené à la valeur maximale.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Diamètre</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Diamètre maximal</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Avertissement d'impression</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Téléverser un fichier d'impression</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Téléverser</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Fichier d'impression inadapté détecté</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Historique d'impression du Job Manager</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Afficher plus</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>File d'impression</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Aucun travail en attente d'impression...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Erreur d'impression</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Impossible d'imprimer rapidement un travail Pexo de plusieurs pages.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Erreur de repères de calage</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Il n'y a aucun repère de calage à rechercher.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Des repères de calage sont hors du plateau ou trop près du bord. Le travail a été annulé pour éviter une collision de la machine.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Machine incompatible</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>Le système laser actuel ne peut pas rechercher de repères de calage. Le travail a été annulé pour éviter d'autres problèmes.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>Le travail n'a pas pu être imprimé car il ne se trouve plus dans la base de données. Un autre programme l'a peut-être supprimé entre-temps.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si l'erreur persiste, contactez le support Talvex.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>Les repères d’alignement ne peuvent pas encore être recherchés : le système manque de ressources. Ils seront recherchés dès que le travail pourra être lu.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Erreur d'impression</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>Le travail à imprimer est introuvable.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>Le fichier d'impression d'étalonnage n'est pas disponible dans cette version.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Erreur de micrologiciel</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>Le fichier sélectionné n'existe pas.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Impossible d'ouvrir le fichier sélectionné.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>Le fichier sélectionné est vide.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Mise à jour du micrologiciel</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>Le nouveau micrologiciel est en cours d'envoi à la machine.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Suivez la progression dans la fenêtre « %1 ». Une fois le micrologiciel envoyé, suivez les instructions sur le graveur.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>File d'impression</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>En attente des autres éléments de la file.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>Le dessin du travail « %1 » n'a pas pu être lu. Le travail n'a pas été imprimé.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>La machine sur laquelle imprimer la tâche « %1 » n’est plus configurée. La tâche n’a pas été imprimée.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>Les réglages du travail « %1 » n'ont pas pu être lus. Le travail n'a pas été imprimé.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>La machine de l'impression « %1 » a été retirée de la liste des machines avant l'envoi de l'impression. L'impression n'a pas été envoyée.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>La machine « %1 » a été changée pour un autre modèle avant l'envoi de l'impression « %2 ». L'impression n'a pas été envoyée ; imprimez à nouveau la tâche.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>L'impression « %1 » n'a pas été envoyée : le programme s'est terminé avant son tour.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>La machine sur laquelle imprimer le motif d'étalonnage n’est plus configurée. Le motif n’a pas été imprimé.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>La machine à laquelle envoyer le fichier n’est plus configurée. Le fichier n’a pas été envoyé.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>La taille du champ de la machine « %1 » a été réduite avant l’envoi de l’impression « %2 ». L’impression n’a pas été envoyée ; imprimez à nouveau le travail.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>L’impression « %1 » n’a pas été envoyée : aucun thread n’a pu être démarré pour l’envoyer (le système manque de ressources). Imprimez à nouveau le travail.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Impression non enregistrée</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>Le travail « %1 » a été envoyé à la machine « %2 », mais l'impression n'a pas été enregistrée dans l'historique d'impression du travail ni dans l'historique des travaux de la machine. Le disque est peut-être plein, ou un autre programme utilise peut-être la base de données.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Ces travaux ont été envoyés à leurs machines, mais les impressions n'ont pas été enregistrées dans les historiques d'impression des travaux ni dans les historiques des travaux des machines. Le disque est peut-être plein, ou un autre programme utilise peut-être la base de données.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>La source laser de la machine « %1 » a été modifiée avant l'envoi de l'impression « %2 ». L'impression n'a pas été envoyée ; imprimez à nouveau le travail.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Le Dashboard s'est arrêté de manière inattendue pendant l'envoi de ces impressions. Elles ont peut-être atteint leurs machines, mais elles ne sont pas enregistrées dans les historiques d'impression des travaux ni dans les historiques des travaux des machines. Vérifiez sur les machines si elles ont été imprimées avant de les imprimer à nouveau :</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Des parties du dessin du travail « %1 » n'ont pas pu être lues et en sont omises :</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>la page 1 sur %1 a atteint la machine, les autres non</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>les pages 1 à %1 sur %2 ont atteint la machine, les autres non</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>La machine de l'impression « %1 » a été retirée de la liste des machines pendant l'envoi de l'impression : %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>La machine « %1 » a été changée pour un autre modèle pendant l'envoi de l'impression « %2 » : %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>La source laser de la machine « %1 » a été changée pendant l'envoi de l'impression « %2 » : %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>La zone de travail de la machine « %1 » a été réduite pendant l'envoi de l'impression « %2 » : %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>Le programme s'est terminé pendant l'envoi de l'impression « %1 » : %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>Le programme s’est arrêté avant que ces impressions n’atteignent leurs machines. Elles n’ont pas été envoyées ; imprimez-les à nouveau :</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>la page 1 sur %1 a atteint la machine, les autres non</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>les pages 1 à %1 sur %2 ont atteint la machine, les autres non</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>« %1 » vers %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>la page %1 sur %2 a peut-être atteint la machine ; les pages précédentes l'ont atteinte, les suivantes n'ont pas été envoyées</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>Le programme s'est terminé pendant que ces impressions attendaient la confirmation de leurs machines. Chaque machine avait l'impression entière et peut encore l'imprimer : elle n'est pas enregistrée comme imprimée et n'est pas renvoyée. Vérifiez sur la machine si elle a été imprimée avant de l'imprimer à nouveau :</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Impression non confirmée</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Créer un processus à partir de la sélection</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Supprimer %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Processus</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Fusionner les processus</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Déplacer les éléments vers le processus</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Scinder par couleur</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Impossible de scinder ce processus par couleur.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Vérifiez que ce processus contient plusieurs couleurs.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Scinder par filets</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Impossible de scinder ce processus par filets.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Vérifiez qu'il y a des objets à contour filet et des objets remplis ou à contour épais.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachure</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importer des paramètres de travail</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importer des paramètres de matériau</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Certains des objets choisis n’ont pas été déplacés vers ce processus.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Un processus vectoriel ne découpe que les contours : les objets remplis sans contour et les images restent où ils sont.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>Supprimer %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Processus</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importer des paramètres de matériau</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Exporter vers le matériau</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Scinder par</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Filets</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Fusionner avec</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Finalisation des processus.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Initialisation des processus.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Génération des données du processus %1 sur %2.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Créer un processus</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Modifier la requête de processus</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Nom du processus</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Nouveau processus</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Veuillez saisir un nom.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Type de processus</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Sélectionner les objets par...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Sélection</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Tout le reste</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Couleur seule</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Images seules</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Filets seuls</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Remplissages seuls</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Couleur et filets</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Couleur et remplissages</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Cette requête est en conflit avec la requête suivante</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Plus d'informations</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Des conflits apparaissent lorsque les requêtes ne sont pas assez précises ou ressemblent à une autre requête.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Par exemple, si une requête sélectionne tous les objets remplis et une autre tous les objets bleus, il peut y avoir conflit, car certains objets bleus peuvent aussi être remplis. Faites plutôt sélectionner à la requête tous les objets bleus en filet.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Filets</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Remplissages</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Images</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Sélection</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Tout le reste</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tous</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Complexe</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Gravure</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vecteur</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachure</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>Le processus est vide</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Puissance</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Fréq.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Calcul de la durée...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 hachure</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 hachures</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Paramètres Talvex</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Paramètres Talvex</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Personnaliser le programme</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Alertes</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Base de données</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Options avancées</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Unité de longueur par défaut</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Cliquer sur %1 enregistrera les modifications et redémarrera le programme.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Utilise les paramètres du dernier travail envoyé à %1 ou imprimé depuis %2.</translation>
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
            <translation>Scinde automatiquement par couleur chaque nouveau travail reçu.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Scinde automatiquement par filets chaque nouveau travail reçu.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Scinde automatiquement par couleur et filets chaque nouveau travail reçu.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Paramètres des nouveaux travaux</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Paramètres précédents</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Scinder par couleur</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Scinder par filets</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Scinder par couleur et filets</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Un ou plusieurs systèmes laser ont un paramètre de travail par défaut. Ces paramètres seront importés automatiquement au lieu de la méthode décrite ci-dessus.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>Ouvrir %1 automatiquement</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Lorsque cette option est activée, un clic sur %1 ouvre automatiquement %2.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Envoyer au JM</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Abandonner après impression</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Lorsque cette option est activée, un clic sur %1 abandonne le travail.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Étendre les marges automatiquement</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Étend automatiquement la zone imprimable à tout le plateau pour les nouveaux travaux.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Fermer après enregistrement</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Lorsque cette option est activée, un clic sur %1 ferme la boîte d'édition du travail.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Fermer après impression</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Demander confirmation lors de...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Suppression de machines</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Suppression de dossiers</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Suppression de sous-dossiers</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Suppression de travaux/matériaux</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Gérer le contenu de la base de données</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Sauvegarder la base de données</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Restaurer la base de données</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Compacter la base de données</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Vider toute la base de données</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Effacer tous les travaux</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Effacer les non classés</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Effacer les travaux du Dashboard</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Tous droits réservés.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Date de compilation</translation>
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
            <translation>Solution proxy</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Cette option corrige les problèmes liés à l'utilisation d'un réseau proxy.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Désactiver les caméras</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Cette option désactive toutes les fonctions caméra.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Vidéo activée</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Cette option détermine si la vidéo s'affiche dans les boîtes d'édition des travaux. Elle peut être basculée avec l'option %1 de ces boîtes.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéo</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Seuil de filet</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>Les tracés d'épaisseur inférieure ou égale à cette valeur sont considérés comme des filets lors de la scission par filets.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Pouces</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centimètres</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Millimètres</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>Raccord des lignes</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Séparer les espaces blancs</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Couleurs standard</translation>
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
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravure</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachure</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vecteur</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Watts</source>
            <translation>Watts</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Non installé</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Utilisateur déjà connecté</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Étalonnage en cours. Impossible de se connecter au système de vision.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>La machine est configurée en %1, mais %2 caméra(s) zénithale(s) ont été trouvées. Vérifiez la configuration de la machine.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>Voulez-vous déconnecter l'utilisateur « %1 » du système de vision ?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Hachure %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Erreur du programme</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 ne peut être lancé que via %2.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Erreur du Dashboard</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>Une instance de %1 est déjà lancée. Fermez-la puis réessayez.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>Le travail a été abandonné.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>Le dossier %1 ne peut pas être écrit ; le %2 ne peut donc pas démarrer.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>Les connexions locales du %1 ne peuvent pas être créées dans le dossier %2 ; le %1 ne peut donc pas démarrer.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>Le %1 ne peut avoir que %2 fichiers ouverts à la fois, trop peu pour démarrer. Augmentez cette limite (ulimit -n) et redémarrez le %1.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>Le système de détection des plantages du %1 ne démarre pas ; le %1 ne peut donc pas démarrer.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Le Job Manager ne peut pas être ouvert pendant la restauration de la base de données. Il s'ouvrira une fois le programme redémarré.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>Le programme va se fermer.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>Incompatibilité OpenGL</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>Le pilote graphique actuel ne prend pas en charge OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>Le pilote graphique actuel ne prend pas en charge OpenGL 3.0 ou plus récent.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>Le programme a rencontré une erreur inattendue</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>Un journal de plantage a été créé</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Signalez ce problème avec les outils de dépannage de la boîte Paramètres du programme (en cliquant sur l'icône %1).</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>pulsation</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>Les modifications n'ont pas pu être enregistrées dans la base de données. Un autre programme a peut-être supprimé l'élément entre-temps.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si l'erreur persiste, contactez le support Talvex.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>Les modifications n'ont pas pu être enregistrées dans la base de données. Un autre programme l'utilise peut-être ; veuillez réessayer.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>Les modifications n'ont pas pu être enregistrées dans la base de données ; veuillez réessayer.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmation de suppression</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Voulez-vous vraiment supprimer ce dossier ?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 et tous les éléments et sous-dossiers qu'il contient seront définitivement supprimés.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Voulez-vous vraiment supprimer ce sous-dossier ?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 et tous les éléments qu'il contient seront définitivement supprimés.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmation de suppression</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>Première impression</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Enregistré comme nouveau</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Machine inexistante</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Le matériau n'a pas pu être importé : il n'a pas pu être lu dans la base de données. Un autre programme l'a peut-être supprimé entre-temps.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>Les paramètres de travail n'ont pas pu être importés : ils n'ont pas pu être lus dans la base de données. Un autre programme les a peut-être supprimés entre-temps.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Le matériau n'a pas pu être importé : un autre programme l'a modifié entre-temps en un matériau d'un autre type.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Choisissez un sous-dossier de destination valide.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Choisissez un dossier de destination valide.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>Les paramètres de travail n'ont pas pu être importés : leurs réglages enregistrés sont endommagés ou vides.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Le matériau n'a pas pu être importé : ses réglages enregistrés sont endommagés ou vides.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>Les paramètres de travail n'ont pas pu être importés : ces réglages ne contiennent aucune valeur valide : %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Le matériau n'a pas pu être importé : ces réglages ne contiennent aucune valeur valide : %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Impossible d'imprimer le travail car les données ne sont pas entièrement enregistrées dans la base de données.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si l'erreur persiste, contactez le support Talvex.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>Le travail n'a pas pu être enregistré dans la base de données. Un autre programme l'a peut-être supprimé entre-temps ; les modifications sont toujours dans l'éditeur de travail.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>Le travail n'a pas pu être enregistré dans la base de données ; les modifications sont toujours dans l'éditeur de travail.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>Le dessin de la tâche n'a pas pu être enregistré dans la base de données. Un autre programme l'a peut-être supprimé ou utilise la base de données ; les modifications sont toujours dans l'éditeur de tâches.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>Le travail « %1 » n'a pas pu être enregistré dans la base de données. Un autre programme l'a peut-être supprimé entre-temps ; les modifications qui lui ont été apportées n'ont pas été enregistrées.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Le travail « %1 » n'a pas pu être enregistré dans la base de données ; les modifications qui lui ont été apportées n'ont pas été enregistrées.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>Le dessin de la tâche « %1 » n'a pas pu être enregistré dans la base de données. Un autre programme l'a peut-être supprimé ou utilise la base de données ; les modifications qui lui ont été apportées n'ont pas été enregistrées.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>Le travail a été déplacé ou supprimé pendant que la question était ouverte ; rien n’a été supprimé.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Pas de laser</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Forme d'onde</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Étendu</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>L’action sur la machine ne peut pas encore démarrer : le système manque de ressources. Elle démarrera dès que possible.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Sélection</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Vous allez modifier une requête de processus complexe. Seules les requêtes simples peuvent être créées ou modifiées.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Les requêtes complexes seront écrasées si les modifications sont enregistrées.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Voulez-vous continuer ?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Paramètres Talvex</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Dépannage</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Ouvrir %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>File d'impression</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Sauvegarder la base de données</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Compactage de la base de données</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Compactage...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>Les données du travail précédent n'ont peut-être pas été entièrement enregistrées dans la base de données.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si l'erreur persiste, contactez le support Talvex.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Redémarrage nécessaire</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Fermeture du programme.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Le programme se rouvrira automatiquement.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>Fichiers de base de données</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Aucun fichier sélectionné</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Enregistrer la base de données</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Erreur de sauvegarde de la base de données</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>La base de données n'a pas pu être sauvegardée.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>La base de données peut être réduite de %1</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Voulez-vous compacter la base de données ?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Cela peut prendre quelques minutes et nécessitera un redémarrage du programme.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Échec du compactage de la base de données.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Demande de sauvegarde</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Voulez-vous sauvegarder cette base de données avant de restaurer un fichier antérieur ?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Annulation de la restauration.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Ouvrir un fichier de base de données</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Erreur de restauration de la base de données</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>La base de données n'a pas pu être restaurée.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>Le fichier %1 n'existe pas.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmation de suppression</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Voulez-vous vraiment supprimer le contenu de toute la base de données ?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Voulez-vous vraiment supprimer tous les travaux de la base de données ?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Voulez-vous vraiment supprimer tous les travaux en file de la base de données ?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Voulez-vous vraiment supprimer tous les travaux non classés de la base de données ?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>La base de données va être mise à jour. Il est recommandé de la sauvegarder.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Voulez-vous sauvegarder la base de données avant de continuer ?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Une base de données plus récente a été détectée. Pour éviter toute corruption, la base existante sera sauvegardée puis supprimée.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Voulez-vous continuer ?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Base de données incompatible</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>La base de données principale n'a pas pu être supprimée.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>La base de données de configuration n'a pas pu être supprimée.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Erreur de base de données</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Base de données illisible</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>La version de la base de données ne peut pas être lue : la base ne peut donc être ni utilisée ni mise à jour. Pour éviter toute corruption, la base existante sera sauvegardée puis supprimée.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Erreur de mise à jour de la base de données</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>La base de données ne peut pas être mise à jour : ses tables ne correspondent pas à sa version. Elle a été laissée telle quelle.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>La base de données n'a pas pu être copiée avant la mise à jour. Elle a été laissée telle quelle.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Une étape de la mise à jour a échoué.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>La mise à jour de la base de données a échoué et la base n'a pas pu être restaurée (%1). Sa copie d'avant la mise à jour est %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>La mise à jour de la base de données a échoué. La base de données a été restaurée dans son état d'avant la mise à jour.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>La base de données n'a pas pu être vidée.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Le Job Manager ne s'est pas fermé.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Restauration de la base de données</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Ces travaux imprimés dans la suite ne figurent pas dans la base de données restaurée ; imprimez-les à nouveau :</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>La base de données a été vidée, mais les réglages du programme n'ont pas pu être réinitialisés.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Ces travaux imprimés dans la suite figurent dans la base de données restaurée sans les modifications apportées depuis la sauvegarde :</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Le Job Manager n'a pas pu être démarré.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>La base de données est utilisée par un autre programme. Fermez ce programme et redémarrez le tableau de bord. La base de données a été laissée telle quelle.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Le fichier de la base de données ne peut pas être écrit, elle ne peut donc pas être mise à jour. La base de données a été laissée telle quelle.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Tous les travaux de la base de données remplacée n'ont pas pu être lus. Des travaux imprimés dans la suite depuis la sauvegarde peuvent manquer dans la base de données restaurée ; imprimez-les à nouveau le cas échéant.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Erreur du Dashboard</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Le Dashboard n'a plus de fichiers ouverts disponibles. Le Job Manager et le pilote d'imprimante ne peuvent pas le joindre pour le moment, et les impressions qui lui sont envoyées attendent. Fermez les programmes dont vous n'avez pas besoin ; les impressions en attente arriveront dès que des fichiers seront de nouveau libres.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>La mise à jour de la base de données a échoué. La base de données a été restaurée dans son état d'avant la mise à jour, mais les paramètres modifiés par la mise à jour n'ont pas encore pu être rétablis ; une nouvelle tentative aura lieu au prochain démarrage.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>Le disque contenant la base de données est plein, la base de données ne peut donc pas être lue. Libérez de l'espace sur le disque et redémarrez le tableau de bord. La base de données a été laissée telle quelle.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Bibliothèque de matériaux</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>La bibliothèque de matériaux fournie avec le programme n'a pas pu remplacer celle en usage, qui reste utilisée.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>La bibliothèque de matériaux fournie avec le programme n'a pas pu être mise en place : les machines ajoutées maintenant n'en reçoivent aucun réglage de matériau.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>L'installation du programme est peut-être endommagée : réinstallez-le.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Le disque est peut-être plein : libérez de la place et redémarrez le Dashboard.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>Le %1 déjà en cours d'exécution n'a pas répondu : il est peut-être occupé ou en train de se fermer. Relancez le %1 dans un instant.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Le Dashboard s'est arrêté avant que la base de données ne soit remplacée par %1 : la base de données utilisée est celle d'avant la restauration. Restaurez à nouveau le fichier pour l'utiliser.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Le Dashboard s'est arrêté avant que la base de données ne soit sauvegardée dans %1 : sauvegardez-la à nouveau.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Le Job Manager ne peut pas être ouvert pendant la restauration de la base de données. Il s'ouvrira une fois le programme redémarré.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Un autre programme dessert la connexion %1 du Dashboard. Les impressions du pilote d'imprimante et le Job Manager risquent de ne pas atteindre le Dashboard tant que c'est le cas. Fermez ce programme ; le Dashboard reprend la connexion dès qu'elle est libre.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Le Dashboard ne peut pas ouvrir sa connexion %1 : %2. Les impressions du pilote d'imprimante et le Job Manager ne peuvent pas atteindre le Dashboard tant qu'il ne le peut pas ; il continue d'essayer.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Changements récents</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>Nous avons récemment apporté des changements importants !</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>La valeur par défaut de l'assistance d'air a changé :</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>Les nouveaux processus de gravure ont l'assistance d'air désactivée par défaut et les nouveaux processus vectoriels l'ont activée.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Cela ne concerne que les systèmes %1. Les autres systèmes ne sont pas concernés et ont toujours l'assistance d'air désactivée par défaut, si elle existe.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Auparavant, l'assistance d'air était activée par défaut pour tous les processus des systèmes %1.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Déplacer la référence</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Redimensionner la sélection</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Faire pivoter la sélection</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Enregistrer sous</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Veuillez saisir un nom.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Machine</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Aucun système laser</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Aucun dossier</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Il faut au moins un dossier dans lequel choisir.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Choisissez un dossier de destination valide.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Sous-dossier</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Aucun sous-dossier</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Il faut au moins un sous-dossier dans lequel choisir.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Choisissez un sous-dossier de destination valide.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Annuler la recherche</translation>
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
            <translation>Créé</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Dernière impression</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Alphabétique</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Numéro de série</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Code d'erreur</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Texte de l'erreur</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Erreur de connexion</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Une erreur s'est produite lors de la communication avec un graveur.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Déplacer le nœud</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Hachure %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>La grille mesure %1 x %2 pouces ; la table de la machine mesure %3 x %4 pouces.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>La grille mesure %1 x %2 %3 ; la table de la machine mesure %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Générateur de travaux</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Génération rapide d'une grille d'essai</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Petit</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grand</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravure</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachure</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vecteur</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Puissance</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Fréquence</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Onde</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Épaisseur</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Résolution</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Tramage</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Espacement</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angle</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>deg.</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Passes</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>X généré : %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>X généré : %1 / Y : %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Sous-dossier</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Propriétés de la grille</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Taille des éléments</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colonnes</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Lignes</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Mise au point auto</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Position de sortie</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Haut gauche</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Taille du champ</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Type de processus</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Cycles</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>Axe X</translation>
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
            <translation>Axe Y</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Niveaux de gris</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Grille vectorielle</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Unidirectionnel</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Type de hachure</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Balayage</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Balayage en S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Sens unique</translation>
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
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>La grille de test ne peut pas encore être créée : le système manque de ressources. Elle sera créée dès que possible.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>Aucun matériau à importer.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>La vitesse maximale dépend de la vitesse maximale du rotatif et du diamètre de l'objet qui y est placé.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Cette limite de vitesse ne s'applique pas aux motifs de hachure d'angle nul.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Puissance</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Fréquence</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Onde</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>Valeur minimale</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Valeur maximale</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>Encre</translation>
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
            <translation>Sous-dossier vide</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Cliquez ici pour ajouter un élément personnalisé à votre bibliothèque.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Cliquez ici pour ajouter rapidement des éléments du dossier non classé.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Cliquez pour réduire</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Cliquez pour développer</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 éléments</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Monter %1</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Sous-dossier</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Descendre %1</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Modifier le nom de %1</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Supprimer %1</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Nouvel élément</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Depuis les non classés</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Générer</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accepter</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>Ce travail contient plus de %1 couleurs.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Voulez-vous continuer ?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Continuer ?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Tous les fichiers (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Sélectionnez un fichier</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Choisissez un fichier de micrologiciel</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Bouton</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Transformer l'élément</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>Adresse e-mail non valide</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>Nous n'avons pas pu valider cette adresse e-mail. Voulez-vous la modifier ?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Rapport de dépannage</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Impossible d'ajouter les notes au paquet de dépannage.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>Le dossier du fichier d'aide n'a pas pu être ouvert. Le fichier d'aide se trouve ici :</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Le paquet de dépannage ne peut pas encore être créé : le système manque de ressources. Il sera créé dès que possible.</translation>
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
            <translation>Plantage détecté</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Dépannage</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Créer un fichier d'aide</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Générer le rapport</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>Nous avons détecté que %1 a planté récemment. Nous vous recommandons de générer un fichier d'aide et de le téléverser directement chez Talvex. Cela nous aidera à corriger le problème dans les prochaines versions.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Inclure la base de données (recommandé)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Toutes les données de travaux seront collectées</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Inclure les journaux machine de %1 (recommandé)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Collecter les journaux avancés de %1</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>E-mail du client</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>Adresse e-mail non valide</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Taille du rapport</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>Que voulez-vous faire du rapport généré ?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Téléverser directement chez Talvex</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>recommandé</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Envoyer manuellement à Talvex</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Création du rapport...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Téléversement du rapport...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>Le fichier d'aide a été téléversé. Communiquez le code ci-dessous au support Talvex.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Code du fichier d'aide</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Un rapport d'aide Talvex a été généré mais n'a pas été téléversé au support Talvex.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Envoyez ce fichier d'aide au support Talvex par e-mail ou par un service de partage de fichiers afin qu'une solution soit trouvée au plus vite.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Cliquez sur le bouton ci-dessous pour voir le fichier d'aide Talvex généré.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>Voir %1</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Rapport d'aide Talvex</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Caméra zénithale</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Caméra du chariot de lentille</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Vidéo en direct</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Copier l'image d'arrière-plan</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>G :</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>D :</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Accepter la mise au point auto</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>Le système de vision fonctionne correctement.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Le mode Vuro HD+ est en cours.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Le mode Vuro HD+ s'initialise.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Aucun système de vision détecté.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Vérifiez que le système laser est allumé.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Connexion du système de vision.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Patientez quelques secondes pendant la connexion du système de vision.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Le système de vision signale un ou plusieurs messages d'erreur.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si l'erreur persiste, contactez le support Talvex.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Réinitialisation du système de vision.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Configuration du système de vision.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Mise à jour du système de vision. Cela peut prendre plusieurs minutes. N'éteignez pas la machine.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Une ou plusieurs caméras ne sont pas étalonnées.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Veuillez effectuer un étalonnage des caméras.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>Quelqu'un d'autre est connecté au système de vision.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Erreur du système de vision</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Système de vision</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>Aucune connexion USB détectée.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Vérifiez que le câble USB est bien branché au système laser et à votre ordinateur. La connexion USB est nécessaire pour les travaux de vision sur %1.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>La machine est occupée.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Système de vision</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Erreur du système de vision</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Reconnecter</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Erreur de dépannage</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Impossible de créer le paquet...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Sélectionnez un élément</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Sélectionnez un sous-dossier</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Contour</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Balayage en S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Sens unique</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Balayage</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Travaux non classés</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Tous les dossiers de travaux</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Travaux temporaires</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Réglages non classés</translation>
        </message>
    </context>
</TS>
