<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Organizar trabajos</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Seleccione todos los trabajos que se moverán desde Trabajos sin categoría</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemDialog</name>
        <message>
            <source>New Laser System</source>
            <translation>Nuevo sistema láser</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Finalizar</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>No válido</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>No instalado</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Omitir</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Sistemas en su red</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Buscando sistemas en su red</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>¡No se encontraron sistemas láser en su red!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Asegúrese de que el grabador esté encendido, conectado por Ethernet o USB y tenga el firmware más reciente.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Esta función no está disponible para los siguientes tipos de grabadores</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Mi sistema no aparece</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Agregar manualmente</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Seleccione la serie del sistema</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Seleccione el modelo</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Seleccione qué láser %1 está instalado</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Indique la información de impresión</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Dirección IP</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Elegir %1 en su lugar</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Controlador de impresión</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Indique información adicional (opcional)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Número de serie</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Es el número de serie que aparece en el menú de configuración.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>NO es el número de serie impreso en la parte trasera de la máquina.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Sistema Pexo instalado</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Tamaño del campo</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Asigne un nombre a este sistema láser</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>El sistema láser debe tener un nombre</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>El nombre del sistema láser debe ser único</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>Láser %1</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Usar %1 en su lugar</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Otro</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>¡Correcto!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>No se puede conectar con la máquina seleccionada. Asegúrese de que la máquina esté encendida.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>No se puede ejecutar la acción en la máquina. Es posible que el firmware de la máquina necesite una actualización.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>No se puede acceder al archivo seleccionado.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>Se realizó correctamente la copia de seguridad de los trabajos guardados.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>Se realizó correctamente la copia de seguridad de la configuración.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>Los trabajos guardados se restauraron correctamente.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>La configuración se restauró correctamente. Reinicie el sistema láser.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>La captura de pantalla se guardó correctamente.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>El archivo seleccionado no es un archivo de copia de seguridad o está dañado. No se envió nada a la máquina.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Apagado</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Espesor</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>Palpador</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>Solución de problemas</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Configuración de Talvex</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Cola de impresión</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Sistema de cámaras</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Calibración</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Calibrar cámaras cenitales</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Calibrar cámara de lente</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Vídeo en directo</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Cámara cenital</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Cámara del carro de la lente</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Calibración de la cámara de lente</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Calibración de las cámaras cenitales</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Coloque el objetivo de calibración sobre la mesa de la máquina con el círculo verde en la esquina superior izquierda y cierre la tapa.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>Se calibrarán las cámaras cenitales de %1.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Pulse Continuar cuando esté listo.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Calibrando las cámaras cenitales...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Esto puede tardar unos minutos.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Coloque una lámina de material en la esquina superior izquierda de la mesa, lo bastante grande para un patrón de 6 x 6 pulgadas.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>El patrón de calibración se enviará a %1.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Pulse Continuar para enviarlo.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>El patrón de calibración se envió a la máquina. Inicie el trabajo en la máquina.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Espere hasta que el patrón esté grabado y deje el material en su sitio.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>El carro se desplaza a las marcas de calibración y busca el patrón grabado...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Iniciando la calibración...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Marca de registro %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Seleccione en el vídeo la marca de registro que corresponde a la marca resaltada en ROSA en la vista previa de impresión.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Confirmar e imprimir</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Confirme que la superposición vectorial coincide con el corte vectorial previsto. Una búsqueda rápida localizará con exactitud todas las marcas de registro para lograr el corte más preciso posible.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Espere...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Espere mientras se localiza la posición exacta de las marcas de registro...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Paso anterior</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Elegir otra marca</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Restaurar tamaño de vista previa</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Reducir vista previa</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Rojo oscuro</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Verde oscuro</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Azul oscuro</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Amarillo</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cian</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>Amarillo oscuro</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Magenta oscuro</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Cian oscuro</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Negro</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>Gris 90%</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>Gris 80%</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>Gris 70%</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>Gris 60%</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>Gris 50%</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>Gris 40%</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>Gris 30%</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>Gris 20%</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>Gris 10%</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>Rojo CMYK</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>Verde CMYK</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>Azul CMYK</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>Amarillo CMYK</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>Magenta CMYK</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>Cian CMYK</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>Negro CMYK</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>Gris 90% CMYK</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>Gris 80% CMYK</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>Gris 70% CMYK</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>Gris 60% CMYK</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>Gris 50% CMYK</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>Gris 40% CMYK</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>Gris 30% CMYK</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>Gris 20% CMYK</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>Gris 10% CMYK</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>No válido</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Aviso de reinicio</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>El programa debe reiniciarse para aplicar el cambio.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>¿Desea reiniciar el programa ahora?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>No se pudo guardar el ajuste. Puede que otro programa esté usando la configuración; inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>No se pudo guardar el ajuste. Puede que el disco esté lleno; libere espacio e inténtelo de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Crear línea auxiliar</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>Ocultar %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>Mostrar %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Abrir %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Cola de impresión</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Configuración de Talvex</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Salir (no recomendado)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>¡Se está recibiendo un trabajo de impresión!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Imprimiendo página %1 de %2</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Conectando con %1.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>No se pudo conectar con la dirección IP indicada: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Solución de proxy</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Configuración de Talvex</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opciones avanzadas</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Puede ser necesario activar la opción %1. Active la opción %1 en %2.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>Enviando %1 KB a %2.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Envío del archivo de impresión terminado.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>Enviados %1 KB de %2 KB.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Se produjo un error.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Error de impresión</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>No se pudo conectar con el controlador indicado: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>No se pudo enviar el archivo de impresión a %1: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>El archivo de impresión "%1" está vacío. No se envió nada a %2.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>La página %1 de %2 de la impresión "%3" no se envió completa a %4.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>La impresión "%1" no se envió completa a %2.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>El nombre %1 no se pudo resolver en la red en %2 s.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>La máquina dejó de recibir los datos de la impresión.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>La máquina no respondió a tiempo.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>La máquina rechazó la impresión.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>La máquina cerró la conexión antes de recibir toda la impresión.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>El lado de red de la máquina recibió toda la impresión, pero la máquina no confirmó que la leyera: no terminó la conexión en %1 s. Aún podría imprimirla: compruébelo en la máquina antes de volver a imprimir el trabajo.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Respondió %1 cuando se le pidió aceptar un nuevo trabajo de impresión: puede estar ocupada o no estar lista. Compruebe la máquina y luego vuelva a imprimir el trabajo.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Respondió %1 al nombre y la descripción del trabajo de impresión. Vuelva a imprimir el trabajo; si se rechaza de nuevo, reinicie la máquina.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Respondió %1 al recibir el tamaño del archivo de impresión (%2 KB): puede que no tenga espacio para él. Elimine los trabajos terminados de la memoria de la máquina y luego vuelva a imprimir el trabajo.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Respondió %1 después de recibir el archivo de impresión. Compruebe la máquina y luego vuelva a imprimir el trabajo.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Respondió %1 mientras recibía el archivo de impresión, antes de tenerlo completo. Compruebe la máquina y luego vuelva a imprimir el trabajo.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Nota: se canceló la impresión. Este trabajo no se enviará al sistema láser.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Error al generar la impresión</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Error no controlado.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si el error persiste, póngase en contacto con el soporte de Talvex.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Generando datos de grabado.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>No se pueden generar datos de %1 para este sistema láser.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Para crear un cerco debe haber al menos un proceso vectorial.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Indique un cerco válido para este trabajo de sello.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Calculando el perfil vectorial.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>No se pueden determinar las áreas rellenas para el sombreado.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Determinando todas las áreas rellenas.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Sombreado</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Generando página %1 de %2.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Transformación no válida para imprimir este trabajo.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Todos los procesos de este trabajo están desactivados o vacíos. Active al menos un proceso que no esté vacío antes de imprimir.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Los trabajos de sello y 3D no se pueden imprimir con procesos de fibra.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Este trabajo no cabe en la mesa de la máquina. Vuelva a imprimirlo en la máquina correcta o, si es un trabajo con cámara, vuelva a buscar las marcas de registro.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>Una imagen de la página %1 del trabajo "%2" no se pudo leer completa: sus datos están dañados o cortados.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Partes de este trabajo quedan fuera del área de trabajo y no se imprimirán por completo.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Actualizando la base de datos</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Actualizando máquinas...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Actualizando la tabla de trabajos...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Actualizando ajustes...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Actualizando la tabla de carpetas de ajustes...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Actualizando la tabla de ajustes...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Actualizando ajustes de trabajo...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Actualizando datos de trabajo...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Finalizando datos de trabajo...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Actualizando ajustes de sombreado...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Actualizando ajustes de material...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Eliminando ajustes de material duplicados...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Convirtiendo ajustes de trabajo...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Renombrando valores de tabla...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Actualizando carpetas de ajustes de trabajo...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Actualizando carpetas de trabajos...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>Eliminar %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Elemento(s)</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Cuadro de diálogo</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Siguiente</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Impresión directa</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Cargar</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Máquina actual</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Ningún controlador seleccionado</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>Archivo de impresión</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Estándar</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>No hay trabajos en %1.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Configuración de Talvex</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Abrir %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Cola de impresión</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>El proceso está vacío</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Editar ajustes</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Un espaciado de sombreado de %1 mm da demasiadas líneas de sombreado para la cuadrícula de prueba (como máximo %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>La cuadrícula de prueba tendría %1 celdas; una cuadrícula de prueba puede tener como máximo %2 celdas.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>El valor %1 es menor que el mínimo %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>El valor %1 es mayor que el máximo %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>la longitud es menor que %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>la longitud es mayor que %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>menor que %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>mayor que %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>El grabado no está disponible para la máquina indicada: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>El tramado 3D en escala de grises no está disponible para la máquina indicada: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>Se ha indicado una resolución de grabado no válida: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Valor de enfoque inesperado en un proceso. Con el enfoque automático activado, todos los valores de enfoque de los procesos deben estar definidos; desactivado, ninguno debe estarlo.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>Valor mínimo</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Valor máximo</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Formato no válido</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Número no válido</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Exportar ajustes de trabajo</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Nombre de los ajustes</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Exportar procesos vacíos</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>Exportar a material</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Nombre de los ajustes</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Cargar firmware</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Cargar</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>Archivo de firmware</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Archivos hex (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Máquina actual</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Ningún controlador seleccionado</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Asegúrese de que el archivo hex sea para la máquina seleccionada arriba</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Versión detectada:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>¡La suma de comprobación no coincide! El archivo está dañado.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Este archivo hex no corresponde a la máquina seleccionada.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>No se puede abrir el archivo seleccionado.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Bajar</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Eliminar %1</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Editar nombre de %1</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Agregar carpeta</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>Descartando el trabajo.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>No se encontró el ejecutable %1.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Ejecute %1 en la carpeta de instalación de %2.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>No se pudo iniciar el analizador de archivos.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>¡Los datos del trabajo están vacíos!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>Se produjo un error desconocido en el analizador de trabajos.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>¡El analizador de trabajos encontró un error!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>El trabajo es demasiado grande: su dibujo ocuparía más de %1 MB.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>El trabajo superó el límite de tiempo del convertidor de %1 segundos y se detuvo.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>Los datos de impresión no son PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>No se pudo convertir el trabajo.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>El trabajo se conserva y se recibirá de nuevo en cuanto haya espacio para él.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>El documento terminó con un error después de algunas de sus páginas. Se conservaron las páginas creadas antes del error; puede faltar el resto.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>El documento termina antes del final que anuncia: se cortó por el camino. Se conservaron las páginas que contiene; puede faltar el resto.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>El documento «%1» termina antes del final que anuncia: se cortó por el camino. Se conservaron las páginas que contiene; puede faltar el resto.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>El documento «%1» terminó con un error después de algunas de sus páginas. Se conservaron las páginas creadas antes del error; puede faltar el resto.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>El documento pide a la impresora más de %1 copias de una página; un trabajo se acepta con %1 copias como máximo.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>El trabajo es demasiado grande: dibujar una de sus páginas requeriría más memoria de la que puede usar la conversión.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>Panel de control K5</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>Configurar un grabador %1</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>No hay ningún grabador K5 conectado por USB.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Número de serie</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Dirección IP</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Máscara de red</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Puerta de enlace</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>Desplazamiento X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Desplazamiento Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Ajuste de ángulo (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Pequeño</translation>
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
            <translation>Láser apagado (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Láser encendido (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Marcado (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>Polígono (ms)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Esta página se ignora y no se imprimirá</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Marque la casilla junto al número de página para volver a activarla</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Máquina</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subcarpeta</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Creado</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Impreso</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Procesos</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avanzado</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Ajuste</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Vista</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Combinado</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Nuevo proceso</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Dividir por</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Líneas finas</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Combinar con</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Historial de impresión reciente</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Nombre de la máquina</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Escriba notas aquí</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importar ajustes de trabajo</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Exportar ajustes de trabajo</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Impresión rápida</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Sin promediado de vista previa</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Vista previa promediada por lotes</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Vista previa con promedio móvil</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Activar exposición automática adaptativa</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Desactivar exposición automática adaptativa</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rehacer</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Mover elementos al proceso</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Pegar en el mismo lugar</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Voltear horizontalmente</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Voltear verticalmente</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Eliminar %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Elemento(s)</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Agrupar elementos</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Desagrupar elementos</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>El dibujo aún no se puede leer: el sistema no tiene recursos suficientes. Se mostrará en cuanto se pueda leer.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>El trabajo es demasiado grande: su dibujo tiene más de %1 partes, más de las que el Job Manager puede abrir.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>No se pudieron leer partes del dibujo y se han dejado fuera del trabajo:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>No se pudo leer el dibujo del trabajo de la base de datos. Otro programa puede haber eliminado o reemplazado el archivo de la base de datos. Cierre el trabajo sin guardarlo y vuelva a abrirlo cuando la base de datos esté de vuelta.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>HD+ se detuvo porque se abrió la puerta.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>HD+ se detuvo porque se movió la mesa.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>HD+ se detuvo porque se inició un trabajo.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>HD+ se detuvo porque se movió el carro.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>HD+ se detuvo por una acción del usuario en el sistema láser.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>HD+ se detuvo porque hay un rotativo conectado.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ se detuvo por un motivo desconocido: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Agrupar elementos</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Desagrupar elementos</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Generando patrón de sombreado %1 de %2.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Finalizando patrones de sombreado.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Sombreado %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Agregar sombreado</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Serie de ángulos de sombreado</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Bajar</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Eliminar %1</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Sombreado</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Separación</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ángulo</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>grad.</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Pasadas</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>Modo %1</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>El carro seguirá el área visible en la vista previa para ofrecer imágenes de alta definición de la zona de trabajo.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Número de serie</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Texto del error</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Error de conexión</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Se produjo un error al comunicarse con un grabador.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Nombre del trabajo</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Última impresión</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Eliminado</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Rutina de búsqueda</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Espere mientras se localiza la posición exacta de las marcas de registro...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Nota: la máquina debe estar conectada por USB y el número de serie debe estar bien configurado.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Información sobre herramientas</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Cargar elemento de ajustes de trabajo</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Seleccionar ajuste de biblioteca</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>No hay ajustes de trabajo para importar.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Cargar elemento de la biblioteca de materiales</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Seleccionar ajuste de biblioteca</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Sombreado</translation>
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
            <translation>Procesando trabajo...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Guardando trabajo...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Recibiendo datos...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Máquina</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>La carpeta elegida para el trabajo ya no existe; es posible que otro programa la haya eliminado mientras tanto. El trabajo se guardó entre los Trabajos sin categoría.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>La subcarpeta elegida para el trabajo ya no existe; es posible que otro programa la haya eliminado mientras tanto. El trabajo se guardó en su carpeta.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Ambos interbloqueos abiertos</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Interbloqueo %1 abierto</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Asegúrese de que la tapa esté completamente cerrada.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>El trabajo "%1" tiene cambios sin guardar.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>¿Desea guardarlos?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Cambios sin guardar</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Enfoque automático</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolución</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Dirección de grabado</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>¿Seguro que desea devolver los gráficos y todos los procesos a su estado original?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Se perderán todos los cambios anteriores de los gráficos. Los gráficos volverán a la posición que tenían cuando el trabajo se envió por primera vez a %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Confirmar restauración</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Última impresión</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Creado</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>No calculado</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Tipo llanta</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>Plato de 3 garras</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Centro-centro</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Izquierda-centro</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Derecha-centro</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Centro-arriba</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Centro-abajo</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Arriba izquierda</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Arriba derecha</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Abajo izquierda</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Abajo derecha</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Tipo de grabado</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Estándar</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Sello</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Cuadrícula vectorial</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Copias</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Punto de centrado</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>Posición X</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Posición Y</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>Desplazamiento %1</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Con valores positivos desplaza el punto de centrado a la derecha</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Con valores positivos desplaza el punto de centrado hacia abajo</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Comp. de velocidad</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Comp. de potencia</translation>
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
            <translation>Diámetro del rotativo</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Ancho de página</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Alto de página</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Ajustes de sello</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Hombro</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Ensanche</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Cerco</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Vector exterior</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Área delimitadora</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Márgenes del cerco</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Trabajo</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Ajustes de trabajo</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Seleccione una subcarpeta</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Seleccione un elemento</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Eliminar %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Subir %1</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Bajar %1</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Establecer como predeterminado</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>Editar %1</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Impresión rápida</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Agregar subcarpeta</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Sin subcarpetas</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Haga clic aquí para agregar una subcarpeta.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>¡Así empieza a crear su propia biblioteca!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Seleccione una impresora</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>Se canceló el trabajo.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Generación del archivo de impresión terminada.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Nada que grabar ni cortar.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Error de impresión</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>El trabajo «%1» no tiene nada que grabar ni cortar en sus páginas (¿está su dibujo fuera de la página?). No se envió nada a la máquina.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Información de los ajustes de trabajo</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Enfoque automático</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Desactivado</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Haga clic aquí, o exporte los ajustes de un trabajo, para llenar esta subcarpeta.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Carpetas</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Carpetas</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>No hay trabajos sin categoría</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Imprima un diseño desde su programa favorito.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Imágenes que no se pudieron leer: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Partes anidadas a más de %1 niveles</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Copias de partes y rellenos de patrón que serían demasiado grandes</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Todo a partir de la línea %1, donde el texto del dibujo está dañado</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Marcadores (puntas de flecha y puntos) en los extremos y esquinas de las líneas</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Letra</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Número</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Carácter</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Trabajo eliminado</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Resultados de búsqueda de %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si el error persiste, póngase en contacto con el soporte de Talvex.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>No se pudo leer completa la lista de trabajos de la base de datos: puede que falten trabajos en ella. No se ha eliminado ningún trabajo; inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>No se pudieron leer completas las carpetas de trabajos de la base de datos: puede que falten carpetas en la lista. No se ha eliminado ninguna carpeta; inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>No se pudo leer completa la biblioteca de materiales de la base de datos: puede que falten materiales y ajustes de trabajo en ella. No se ha eliminado nada; inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>No se pudo leer completo el historial de impresión de la máquina de la base de datos: puede que falten impresiones en él. No se ha eliminado nada; inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>No se pudo leer completa la lista de máquinas de la base de datos: puede que falten máquinas en ella. No se ha eliminado ninguna máquina; inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>No se pudo leer completo el historial de impresión del trabajo de la base de datos: puede que falten impresiones en él. No se ha eliminado nada; inténtelo de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 no puede conectarse con %2.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Normalmente se debe a que %1 no se está ejecutando.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>El programa se cerrará ahora.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Error de enlace de comunicación</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Forma de onda</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Opciones avanzadas</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Elija un archivo</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Copia de seguridad y restauración</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Copia de seguridad de la configuración</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Restaurar configuración</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Copia de seguridad de trabajos guardados</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Restaurar trabajos guardados</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Utilidades</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Guardar captura de pantalla de la máquina</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>No instalado</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Panel de control</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Sistema de cámaras</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opciones avanzadas</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Cargar firmware</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Cargar archivo de impresión</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Nombre de la máquina</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Tipo de impresión</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Controlador</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Dirección IP</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Controlador de impresión</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Número de serie</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Es el número de serie que aparece en el menú de configuración.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>NO es el número de serie impreso en la parte trasera de la máquina.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Serie de la máquina</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Tipo de máquina</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Tamaño del campo</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Potencia del láser</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Vatios</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Sistema Pexo instalado</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>Los sistemas láser necesitan un nombre válido y único y al menos un láser válido.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>La dirección IP no es válida: no se puede acceder a ninguna máquina en ella.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>El cable USB está %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>conectado</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>desconectado</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>Compruebe el cable USB y el número de serie.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>El sistema de cámaras está %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Compruebe el cable Ethernet de Pexo y el número de serie.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Compruebe el cable Ethernet o la configuración wifi.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Seleccione una impresora</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>Subir %1</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Sistema láser</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Bajar %1</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Agregar sistema láser</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Eliminar %1</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Para empezar, primero debe agregar un sistema láser.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Nueva máquina</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Nueva máquina</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Error en el nombre de la máquina</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>¡Ya existe una máquina llamada «%1»!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Asigne a esta máquina un nombre único.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmar eliminación</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>¿Seguro que desea eliminar esta máquina?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 y todos los materiales asociados a esta máquina se eliminarán definitivamente.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>No se pudo escribir la biblioteca de materiales de la máquina en la base de datos. Es posible que otro programa esté usando la base de datos; los ajustes de materiales incluidos de la máquina siguen como estaban.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>TRABAJOS</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>AJUSTES DE MATERIAL</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>AJUSTES DE TRABAJO</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>SISTEMA LÁSER</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Seleccione una impresora</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Aviso de reinicio</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>El programa se volverá a abrir automáticamente.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>No se pudo guardar la cuadrícula de prueba como trabajo en la base de datos. Puede que otro programa esté usando la base de datos o que el disco esté lleno.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si el error persiste, póngase en contacto con el soporte de Talvex.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>No se creó ninguna cuadrícula de prueba con estos ajustes:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>La cola de impresión de %1 tenía %2 impresión(es), que quizá no se enviaron. Compruebe qué llegó a la máquina y vuelva a imprimir las demás.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Trabajo no impreso</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>Se encontraron las marcas de registro, pero no se pudo guardar la posición del trabajo sobre ellas, así que el trabajo no se imprimió. Puede que otro programa esté usando la base de datos: vuelva a imprimir el trabajo.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Estas impresiones se pidieron al %1 y no se sabe si llegaron a la máquina: %2. Compruebe qué llegó a la máquina y vuelva a imprimir las demás.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>El grupo al que iban los trabajos se quitó mientras tanto; no se movió ningún trabajo.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Un trabajo elegido se quitó mientras tanto; no se movió.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Error de impresión</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>El trabajo "%1" no se imprimió: se eligió otra máquina antes de que pudiera comenzar su impresión. Elija la máquina e imprima el trabajo de nuevo.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>El trabajo "%1" no se imprimió porque sus cambios no se pudieron guardar en la base de datos. Guarde el trabajo de nuevo y luego imprímalo.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Cambios sin guardar</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>No se pudieron guardar los cambios. El %1 se cierra en cuanto se guarden o se cierre el editor sin ellos.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>y %1 más, todas indicadas en el registro del programa</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Información del material</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Editar información</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subcarpeta</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Proporcionado por %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Escriba notas aquí</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Sombreado</translation>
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
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>¿No volver a mostrar este mensaje?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Haga clic para ver las opciones avanzadas</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opciones avanzadas</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Activar cuenta atrás</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>La cuenta atrás impide cerrar el mensaje de inmediato. Así Talvex puede comunicar con claridad las soluciones a los problemas que puedan surgir. No la desactive salvo que sea un usuario avanzado.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Mover selección</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Nueva serie de ángulos de sombreado</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Serie de sombreado %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>grad.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Incremento</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>Enviar a JM</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Descartar</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>No se pudo guardar el trabajo "%1" en la base de datos; los cambios hechos en él no se guardaron.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si el error persiste, póngase en contacto con el soporte de Talvex.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Error del Dashboard</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>No se pudo abrir el archivo para lectura.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Error de base de datos</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>La base de datos no pudo agregar el elemento a: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Datos del trabajo</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Trabajos nuevos</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>El trabajo "%1" se conserva y se guardará en cuanto la base de datos esté disponible.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>No se pudo escribir en el disco el trabajo de impresión «%1».</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>Descartando el trabajo.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>El trabajo de impresión está vacío: no contiene datos de impresión.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>El trabajo de impresión «%1» está vacío: no contiene datos de impresión.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>El trabajo se conserva y se recibirá de nuevo en el próximo inicio.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>El trabajo es demasiado grande: su dibujo tiene más de %1 partes, más de las que el Job Manager puede abrir.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>El trabajo se canceló en el Dashboard.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>El trabajo se conserva y se recibirá de nuevo en cuanto haya espacio para él.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>El sistema de impresión conserva el trabajo y lo vuelve a enviar más tarde.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>No se pudo escribir en el disco el trabajo de impresión.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>No se pudieron leer partes del dibujo y se han dejado fuera del trabajo:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>No se pudieron leer partes del dibujo del trabajo "%1" y se han dejado fuera:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>No se pudo recibir el trabajo de impresión: hay demasiados archivos abiertos a la vez.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>No se pudo recibir el trabajo de impresión «%1»: hay demasiados archivos abiertos a la vez.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>El trabajo "%1" se conserva; su archivo de base de datos se eliminó, por lo que se guardará cuando el panel se inicie de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Todo</translation>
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
            <translation>Grabar</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Imágenes</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Elementos pegados</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Selección</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Pegar</translation>
        </message>
    </context>
    <context>
        <name>PowerTag</name>
        <message>
            <source>Watt</source>
            <translation>Vatio</translation>
        </message>
    </context>
    <context>
        <name>PreviewManager</name>
        <message>
            <source>Engrave</source>
            <translation>Grabar</translation>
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
            <translation>Los trabajos con cámara solo pueden tener una página.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Los trabajos con cámara para Sorvek solo se admiten a través de %1.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Haga clic en el botón %1 para guardar el trabajo en %2, donde podrá imprimirlo.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Enviar a JM</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Alejar</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Acercar</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Ajustar</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>A la mesa</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>No hay ningún sistema láser seleccionado.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Esta página se ignora y no se imprimirá</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Abra %1 y asegúrese de que haya al menos un grabador en la pestaña %2.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>SISTEMA LÁSER</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Si ya hay uno o más grabadores, asegúrese de que uno de ellos esté seleccionado.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Marque la casilla junto al número de página para volver a activarla</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Abrir %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Procesos</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selección</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Páginas:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>Imprimir página</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Desplazar</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Herramienta de selección</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Línea auxiliar</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Volver a los gráficos originales</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rehacer</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Agrupar elementos</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Desagrupar elementos</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Voltear horizontalmente</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Voltear verticalmente</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Escalar ancho y alto proporcionalmente</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Escalar ancho y alto por separado</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Límite</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Cámara</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Pausar el vídeo de la cámara cenital.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Iniciar el vídeo de la cámara cenital.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Reconectar con el sistema de visión</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>Controles de visión de %1</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Realzar contraste del diseño</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Copiar imagen de fondo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Más detalle con %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>No volver a mostrar</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>El diámetro introducido supera el diámetro máximo permitido. Se ha reducido al valor máximo.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Diámetro</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Diámetro máximo</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Advertencia de impresión</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Cargar archivo de impresión</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Cargar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Se detectó un archivo de impresión inadecuado</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Historial de impresión del Job Manager</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Mostrar más</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Cola de impresión</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>No hay trabajos en cola para imprimir...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Error de impresión</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>No se puede hacer una impresión rápida de un trabajo Pexo de varias páginas.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Error de marcas de registro</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>No hay marcas de registro que buscar.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Hay marcas de registro fuera de la mesa de la máquina o demasiado cerca del borde. Se canceló el trabajo para evitar que la máquina choque.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Máquina incompatible</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>El sistema láser actual no puede buscar marcas de registro. Se canceló el trabajo para evitar más problemas.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>No se pudo imprimir el trabajo porque ya no está en la base de datos. Es posible que otro programa lo haya eliminado mientras tanto.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si el error persiste, póngase en contacto con el soporte de Talvex.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>Aún no se pueden buscar las marcas de registro: el sistema no tiene recursos suficientes. Se buscarán en cuanto se pueda leer el trabajo.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Error de impresión</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>No se encontró el trabajo que se va a imprimir.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>El archivo de impresión de calibración no está disponible en esta versión.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Error de firmware</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>El archivo seleccionado no existe.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>No se puede abrir el archivo seleccionado.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>El archivo seleccionado está vacío.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Actualización de firmware</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>Se está enviando el nuevo archivo de firmware a la máquina.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Consulte el progreso en la ventana «%1». Cuando se haya enviado el firmware, siga las instrucciones del grabador.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Cola de impresión</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>Esperando otros elementos en cola.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>No se pudo leer el dibujo del trabajo "%1". El trabajo no se imprimió.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>La máquina en la que imprimir el trabajo «%1» ya no está configurada. El trabajo no se imprimió.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>No se pudieron leer los ajustes del trabajo "%1". El trabajo no se imprimió.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>La máquina de la impresión "%1" se quitó de la lista de máquinas antes de enviar la impresión. La impresión no se envió.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>La máquina "%1" se cambió a otro modelo antes de enviar la impresión "%2". La impresión no se envió; vuelva a imprimir el trabajo.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>La impresión "%1" no se envió: el programa terminó antes de su turno.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>La máquina en la que imprimir el patrón de calibración ya no está configurada. El patrón no se imprimió.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>La máquina a la que enviar el archivo ya no está configurada. El archivo no se envió.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>El tamaño del campo de la máquina "%1" se redujo antes de enviar la impresión "%2". La impresión no se envió; vuelva a imprimir el trabajo.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>La impresión "%1" no se envió: no se pudo iniciar un hilo para enviarla (el sistema no tiene recursos suficientes). Vuelva a imprimir el trabajo.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Impresión no registrada</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>El trabajo «%1» se envió a la máquina «%2», pero la impresión no se registró en el historial de impresión del trabajo ni en el historial de trabajos de la máquina. Puede que el disco esté lleno o que otro programa esté usando la base de datos.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Estos trabajos se enviaron a sus máquinas, pero las impresiones no se registraron en los historiales de impresión de los trabajos ni en los historiales de trabajos de las máquinas. Puede que el disco esté lleno o que otro programa esté usando la base de datos.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>La fuente láser de la máquina "%1" se cambió antes de enviar la impresión "%2". La impresión no se envió; imprima el trabajo de nuevo.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>El Dashboard se cerró inesperadamente mientras enviaba estas impresiones. Puede que hayan llegado a sus máquinas, pero no están registradas en los historiales de impresión de los trabajos ni en los historiales de trabajos de las máquinas. Compruebe en las máquinas si se imprimieron antes de volver a imprimirlas:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>No se pudieron leer partes del dibujo del trabajo "%1" y se han dejado fuera:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>la página 1 de %1 llegó a la máquina, el resto no</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>las páginas 1 a %1 de %2 llegaron a la máquina, el resto no</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>La máquina de la impresión "%1" se quitó de la lista de máquinas mientras se enviaba la impresión: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>La máquina "%1" se cambió a otro modelo mientras se enviaba la impresión "%2": %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>La fuente láser de la máquina "%1" se cambió mientras se enviaba la impresión "%2": %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>El área de trabajo de la máquina "%1" se redujo mientras se enviaba la impresión "%2": %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>El programa terminó mientras se enviaba la impresión "%1": %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>El programa terminó antes de que estas impresiones llegaran a sus máquinas. No se enviaron; vuelva a imprimirlas:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>la página 1 de %1 llegó a la máquina, el resto no</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>las páginas 1 a %1 de %2 llegaron a la máquina, el resto no</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>"%1" a %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>la página %1 de %2 puede haber llegado a la máquina; las páginas anteriores llegaron, las posteriores no se enviaron</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>El programa terminó mientras estas impresiones esperaban la confirmación de sus máquinas. Cada máquina tenía la impresión completa y aún puede imprimirla: no está registrada como impresa y no se vuelve a enviar. Compruebe en la máquina si se imprimió antes de imprimirla de nuevo:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Impresión no confirmada</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Crear proceso a partir de la selección</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Eliminar %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Proceso</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Combinar procesos</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Mover elementos al proceso</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Dividir por color</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>No se puede dividir este proceso por color.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Compruebe que este proceso tenga varios colores.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Dividir por líneas finas</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>No se puede dividir este proceso por líneas finas.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Compruebe que haya objetos con contorno de línea fina y objetos con relleno o contorno grueso.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Sombreado</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importar ajustes de trabajo</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importar ajustes de material</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Algunos de los objetos elegidos no se movieron a este proceso.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Un proceso vectorial solo corta contornos: los objetos rellenos sin contorno y las imágenes se quedan donde están.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>Eliminar %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Proceso</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importar ajustes de material</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Exportar a material</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Dividir por</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Líneas finas</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Combinar con</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Finalizando procesos.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Inicializando procesos.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Generando datos de proceso %1 de %2.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Crear proceso</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Editar consulta de proceso</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Nombre del proceso</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Nuevo proceso</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Introduzca un nombre.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Tipo de proceso</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Seleccionar objetos por...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selección</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Todo lo demás</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Solo color</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Solo imágenes</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Solo líneas finas</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Solo rellenos</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Color y líneas finas</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Color y rellenos</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Esta consulta entra en conflicto con la siguiente</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Más información</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Los conflictos se producen cuando las consultas no son lo bastante específicas o tienen componentes parecidos a los de otra consulta.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Por ejemplo, si una consulta selecciona todos los objetos rellenos y otra todos los objetos azules, puede haber conflicto, ya que algunos objetos azules también pueden estar rellenos. En su lugar, haga que la consulta seleccione todos los objetos azules de línea fina.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Líneas finas</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Rellenos</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Imágenes</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selección</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Todo lo demás</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Compleja</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Sombreado</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Apagado</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>El proceso está vacío</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Potencia</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Frec.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Calculando duración...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 sombreado</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 sombreados</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Configuración de Talvex</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Configuración de Talvex</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Personalizar el programa</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Alertas</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Base de datos</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opciones avanzadas</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Unidad de longitud predeterminada</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Al hacer clic en %1 se guardarán los cambios y se reiniciará el programa.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Usa los ajustes del último trabajo enviado a %1 o impreso desde %2.</translation>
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
            <translation>Divide automáticamente por color cada trabajo nuevo recibido.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Divide automáticamente por líneas finas cada trabajo nuevo recibido.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Divide automáticamente por color y líneas finas cada trabajo nuevo recibido.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Ajustes de trabajos nuevos</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Ajustes anteriores</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Dividir por color</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Dividir por líneas finas</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Dividir por color y líneas finas</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Uno o más sistemas láser tienen un ajuste de trabajo predeterminado. Estos ajustes se importarán automáticamente en lugar de usar el método descrito arriba.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>Abrir %1 automáticamente</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Si esta opción está activada, al hacer clic en %1 se abrirá automáticamente %2.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Enviar a JM</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Descartar tras imprimir</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Si esta opción está activada, al hacer clic en %1 se descartará el trabajo.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Ampliar márgenes automáticamente</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Amplía automáticamente el área imprimible a toda la mesa en los trabajos nuevos.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Cerrar tras guardar</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Si esta opción está activada, al hacer clic en %1 se cerrará el diálogo de edición del trabajo.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Cerrar tras imprimir</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Mostrar confirmación al...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Eliminar máquinas</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Eliminar carpetas</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Eliminar subcarpetas</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Eliminar trabajos/materiales</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Gestionar el contenido de la base de datos</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Copia de seguridad de la base de datos</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Restaurar base de datos</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Compactar base de datos</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Vaciar toda la base de datos</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Borrar todos los trabajos</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Borrar sin categoría</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Borrar trabajos del Dashboard</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Todos los derechos reservados.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Fecha de compilación</translation>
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
            <translation>Solución de proxy</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Esta opción soluciona problemas causados por el uso de una red proxy.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Desactivar cámaras</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Esta opción desactiva todas las funciones de cámara.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Vídeo activado</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Esta opción determina si se muestra el vídeo en los diálogos de edición de trabajos. El vídeo puede alternarse con la opción %1 de esos diálogos.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Umbral de línea fina</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>Los trazados con un grosor menor o igual a este valor se consideran líneas finas al dividir procesos por líneas finas.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Pulgadas</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centímetros</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Milímetros</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>Unión de líneas</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Separar espacio en blanco</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Colores estándar</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_ProcessType</name>
        <message>
            <source>Off</source>
            <translation>Apagado</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Sombreado</translation>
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
            <translation>Vatios</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>No instalado</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Usuario ya conectado</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Calibración en curso. No se puede conectar con el sistema de visión.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>La máquina está configurada como %1, pero se encontraron %2 cámaras cenitales. Compruebe la configuración de la máquina.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>¿Desea desconectar al usuario «%1» del sistema de visión?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Sombreado %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Error del programa</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 solo puede iniciarse a través de %2.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Error del Dashboard</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>Ya hay una instancia de %1 en ejecución. Ciérrela e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>Se canceló el trabajo.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>No se puede escribir en la carpeta %1, por lo que el %2 no puede iniciarse.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>No se pueden crear las conexiones locales del %1 en la carpeta %2, por lo que el %1 no puede iniciarse.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>El %1 solo puede tener %2 archivos abiertos a la vez, demasiado pocos para iniciarse. Aumente este límite (ulimit -n) e inicie el %1 de nuevo.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>El sistema de detección de fallos del %1 no se inicia, por lo que el %1 no puede iniciarse.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>No se puede abrir el Job Manager mientras se restaura la base de datos. Se abrirá una vez que el programa se haya reiniciado.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>El programa se cerrará ahora.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>Incompatibilidad con OpenGL</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>El controlador gráfico actual no es compatible con OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>El controlador gráfico actual no es compatible con OpenGL 3.0 o posterior.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>El programa ha encontrado un error inesperado</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>Se ha creado un registro del fallo</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Use las herramientas de solución de problemas del diálogo Configuración del programa (haciendo clic en el icono %1) para informar de este problema.</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>latido</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>No se pudieron guardar los cambios en la base de datos. Es posible que otro programa haya eliminado el elemento mientras tanto.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si el error persiste, póngase en contacto con el soporte de Talvex.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>No se pudieron guardar los cambios en la base de datos. Es posible que otro programa la esté usando; inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>No se pudieron guardar los cambios en la base de datos; inténtelo de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmar eliminación</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>¿Seguro que desea eliminar esta carpeta?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 y todos los elementos y subcarpetas que contiene se eliminarán definitivamente.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>¿Seguro que desea eliminar esta subcarpeta?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 y todos los elementos que contiene se eliminarán definitivamente.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>¿Seguro que desea eliminar este elemento?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmar eliminación</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>Impresión inicial</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Guardado como nuevo</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Máquina inexistente</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>No se pudo importar el material: no se pudo leer de la base de datos. Es posible que otro programa lo haya eliminado mientras tanto.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>No se pudieron importar los ajustes de trabajo: no se pudieron leer de la base de datos. Es posible que otro programa los haya eliminado mientras tanto.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>No se pudo importar el material: otro programa lo ha cambiado mientras tanto a un material de otro tipo.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Elija una subcarpeta válida donde guardar.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Elija una carpeta válida donde guardar.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>No se pudo importar la configuración del trabajo: su configuración guardada está dañada o vacía.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>No se pudo importar el material: su configuración guardada está dañada o vacía.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>No se pudo importar la configuración del trabajo: estos de sus ajustes no tienen un valor válido: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>No se pudo importar el material: estos de sus ajustes no tienen un valor válido: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>No se puede imprimir el trabajo porque los datos no se han guardado por completo en la base de datos.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si el error persiste, póngase en contacto con el soporte de Talvex.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>No se pudo guardar el trabajo en la base de datos. Es posible que otro programa lo haya eliminado mientras tanto; los cambios siguen en el editor de trabajos.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>No se pudo guardar el trabajo en la base de datos; los cambios siguen en el editor de trabajos.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>No se pudo guardar el dibujo del trabajo en la base de datos. Es posible que otro programa lo haya eliminado o esté usando la base de datos; los cambios siguen en el editor de trabajos.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>No se pudo guardar el trabajo "%1" en la base de datos. Es posible que otro programa lo haya eliminado mientras tanto; los cambios hechos en él no se guardaron.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>No se pudo guardar el trabajo "%1" en la base de datos; los cambios hechos en él no se guardaron.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>No se pudo guardar el dibujo del trabajo "%1" en la base de datos. Es posible que otro programa lo haya eliminado o esté usando la base de datos; los cambios hechos en él no se guardaron.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>El trabajo se movió o se quitó mientras la pregunta estaba abierta; no se eliminó nada.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Sin láser</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Forma de onda</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Ampliado</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>La acción de la máquina aún no puede empezar: el sistema no tiene recursos suficientes. Empezará en cuanto sea posible.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Selección</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Va a editar una consulta de proceso compleja. Solo se pueden crear o editar consultas simples.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Las consultas complejas se sobrescribirán si se guardan los cambios.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>¿Desea continuar?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Configuración de Talvex</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Solución de problemas</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Abrir %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Cola de impresión</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Copia de seguridad de la base de datos</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Compactación de la base de datos</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Compactando...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>Es posible que los datos del trabajo anterior no se hayan guardado por completo en la base de datos.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si el error persiste, póngase en contacto con el soporte de Talvex.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Aviso de reinicio</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Cerrando el programa.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>El programa se volverá a abrir automáticamente.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>Archivos de base de datos</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Ningún archivo seleccionado</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Guardar base de datos</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Error en la copia de seguridad de la base de datos</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>No se pudo hacer la copia de seguridad de la base de datos.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>La base de datos se puede compactar en %1</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>¿Desea compactar la base de datos?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Puede tardar unos minutos y requerirá reiniciar el programa.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Error al compactar la base de datos.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Solicitud de copia de seguridad</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>¿Desea hacer una copia de seguridad de esta base de datos antes de restaurar un archivo anterior?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Cancelando la restauración.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Abrir archivo de base de datos</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Error al restaurar la base de datos</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>No se pudo restaurar la base de datos.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>El archivo %1 no existe.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmar eliminación</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>¿Seguro que desea eliminar el contenido de toda la base de datos?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>¿Seguro que desea eliminar todos los trabajos de la base de datos?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>¿Seguro que desea eliminar todos los trabajos en cola de la base de datos?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>¿Seguro que desea eliminar todos los trabajos sin categoría de la base de datos?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>La base de datos se va a actualizar. Se recomienda hacer una copia de seguridad.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>¿Desea hacer una copia de seguridad de la base de datos antes de continuar?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Se detectó una base de datos más reciente. Para evitar daños, se hará una copia de seguridad de la base de datos actual y se eliminará.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>¿Desea continuar?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Base de datos incompatible</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>No se pudo eliminar la base de datos principal.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>No se pudo eliminar la base de datos de configuración.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Error de base de datos</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Base de datos ilegible</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>No se puede leer la versión de la base de datos, por lo que no se puede usar ni actualizar. Para evitar daños, se hará una copia de seguridad de la base de datos actual y se eliminará.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Error al actualizar la base de datos</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>No se puede actualizar la base de datos: sus tablas no corresponden a su versión. Se ha dejado tal como estaba.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>No se pudo copiar la base de datos antes de la actualización. Se ha dejado tal como estaba.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Falló un paso de la actualización.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>La actualización de la base de datos falló y no se pudo restaurar la base de datos (%1). Su copia de antes de la actualización es %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>La actualización de la base de datos falló. La base de datos se restauró al estado anterior a la actualización.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>No se pudo vaciar la base de datos.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>El Job Manager no se cerró.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Restauración de la base de datos</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Estos trabajos impresos en la suite no están en la base de datos restaurada; vuelva a imprimirlos:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>La base de datos se vació, pero no se pudieron restablecer los ajustes del programa.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Estos trabajos impresos en la suite están en la base de datos restaurada sin los cambios realizados desde la copia de seguridad:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>No se pudo iniciar el Job Manager.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>La base de datos está siendo usada por otro programa. Cierre ese programa e inicie de nuevo el panel. La base de datos se ha dejado tal como estaba.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>No se puede escribir en el archivo de la base de datos, por lo que no se puede actualizar. La base de datos se ha dejado tal como estaba.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>No se pudieron leer todos los trabajos de la base de datos reemplazada. Puede que falten en la base de datos restaurada trabajos impresos en la suite desde la copia de seguridad; si es así, vuelva a imprimirlos.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Error del Dashboard</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>El Dashboard se ha quedado sin archivos abiertos disponibles. El Job Manager y el controlador de la impresora no pueden comunicarse con él por ahora, y las impresiones enviadas esperan. Cierre los programas que no necesite; las impresiones en espera llegarán en cuanto vuelva a haber archivos libres.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>La actualización de la base de datos ha fallado. La base de datos se ha restaurado a su estado anterior a la actualización, pero aún no se han podido restablecer los ajustes que cambió la actualización; se volverá a intentar en el próximo inicio.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>El disco que contiene la base de datos está lleno, por lo que no se puede leer la base de datos. Libere espacio en el disco e inicie de nuevo el panel. La base de datos se ha dejado tal como estaba.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Biblioteca de materiales</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>La biblioteca de materiales que incluye el programa no pudo ponerse en lugar de la que está en uso, que se sigue usando.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>La biblioteca de materiales que incluye el programa no pudo colocarse: las máquinas que se añadan ahora no recibirán ninguno de sus ajustes de material.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>Puede que la instalación del programa esté dañada: vuelva a instalarlo.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Puede que el disco esté lleno: libere espacio y vuelva a iniciar el Dashboard.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>El %1 que ya se está ejecutando no respondió: puede que esté ocupado o cerrándose. Vuelva a iniciar el %1 en un momento.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>El Dashboard terminó antes de que la base de datos se reemplazara por %1: la base de datos en uso es la de antes de la restauración. Vuelva a restaurar el archivo para usarlo.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>El Dashboard terminó antes de que la base de datos se copiara en %1: vuelva a hacer la copia de seguridad.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>No se puede abrir el Job Manager mientras se restaura la base de datos. Se abrirá una vez que el programa se haya reiniciado.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Otro programa está atendiendo la conexión %1 del Dashboard. Las impresiones del controlador de impresora y el Job Manager pueden no llegar al Dashboard mientras lo haga. Cierre ese programa; el Dashboard tomará la conexión en cuanto quede libre.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>El Dashboard no puede abrir su conexión %1: %2. Las impresiones del controlador de impresora y el Job Manager no pueden llegar al Dashboard hasta que pueda; sigue intentándolo.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Cambios recientes</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>¡Hemos hecho cambios importantes recientemente!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>Ha cambiado el valor predeterminado de la asistencia de aire:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>Los nuevos procesos de grabado tienen la asistencia de aire desactivada por defecto y los nuevos procesos vectoriales, activada.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Esto solo afecta a los sistemas %1. Los demás sistemas no se ven afectados y siempre tienen la asistencia de aire desactivada por defecto, si la tienen.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Antes, la asistencia de aire estaba activada por defecto en todos los procesos de los sistemas %1.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Mover referencia</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Redimensionar selección</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Girar selección</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Introduzca un nombre.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Máquina</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Sin sistemas láser</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Sin carpetas</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Debe haber al menos una carpeta para elegir.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Elija una carpeta válida donde guardar.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subcarpeta</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Sin subcarpetas</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Debe haber al menos una subcarpeta para elegir.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Elija una subcarpeta válida donde guardar.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Cancelar búsqueda</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>Estándar</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Creado</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Última impresión</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Alfabético</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Número de serie</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Código de error</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Texto del error</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Error de conexión</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Se produjo un error al comunicarse con un grabador.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Mover nodo</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Sombreado %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>La cuadrícula mide %1 x %2 pulgadas; la mesa de la máquina mide %3 x %4 pulgadas.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>La cuadrícula mide %1 x %2 %3; la mesa de la máquina mide %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Generador de trabajos</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Generación rápida de cuadrícula de muestras</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Pequeño</translation>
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
            <translation>Grabar</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Sombreado</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Potencia</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frecuencia</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Onda</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Espesor</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolución</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Tramado</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Separación</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ángulo</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>grad.</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Pasadas</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>Generado X: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>Generado X: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subcarpeta</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Propiedades de la cuadrícula</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Tamaño del elemento</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Columnas</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Filas</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Enfoque automático</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Posición de salida</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Arriba izquierda</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Tamaño del campo</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Tipo de proceso</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Ciclos</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Láser</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>Eje X</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Mín.</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Máx.</translation>
        </message>
        <message>
            <source>Y Axis</source>
            <translation>Eje Y</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Escala de grises</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Cuadrícula vectorial</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Unidireccional</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Tipo de sombreado</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Barrido</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Barrido en S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Unidireccional</translation>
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
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Aún no se puede crear la cuadrícula de prueba: el sistema no tiene recursos suficientes. Se creará en cuanto sea posible.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>No hay materiales para importar.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>La velocidad máxima depende de la velocidad máxima del rotativo y del diámetro del objeto colocado en él.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Esta limitación de velocidad no se aplica a los patrones de sombreado con ángulo cero.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Potencia</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frecuencia</translation>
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
            <translation>Valor mínimo</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Valor máximo</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>Tinta</translation>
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
            <translation>Subcarpeta vacía</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Haga clic aquí para agregar un elemento personalizado a su biblioteca.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Haga clic aquí para agregar rápidamente elementos de la carpeta sin categoría.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Haga clic para minimizar</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Haga clic para expandir</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 elementos</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Subir %1</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subcarpeta</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Bajar %1</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Editar nombre de %1</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Eliminar %1</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Nuevo elemento</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Desde sin categoría</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Generar</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>Este trabajo tiene más de %1 colores.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>¿Desea continuar?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>¿Continuar?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Encendido</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Apagado</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Todos los archivos (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Seleccione un archivo</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Elija un archivo de firmware</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Botón</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Encendido</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Apagado</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Encendido</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Apagado</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Transformar elemento</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>Correo electrónico no válido</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>No pudimos validar esta dirección de correo. ¿Desea cambiarla?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Informe de solución de problemas</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>No se pudieron agregar las notas al paquete de solución de problemas.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>No se pudo abrir la carpeta del archivo de ayuda. El archivo de ayuda está aquí:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Aún no se puede crear el paquete de solución de problemas: el sistema no tiene recursos suficientes. Se creará en cuanto sea posible.</translation>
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
            <translation>Fallo detectado</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Solución de problemas</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Crear un archivo de ayuda</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Generar informe</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>Hemos detectado que %1 falló recientemente. Le recomendamos generar un archivo de ayuda y subirlo directamente a Talvex. Así podremos corregir el problema en próximas versiones.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Incluir base de datos (recomendado)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Se recopilarán todos los datos de trabajos</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Incluir registros de la máquina de %1 (recomendado)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Recopilar registros avanzados de %1</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>Correo del cliente</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>La dirección de correo no es válida</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Tamaño del informe</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>¿Qué desea hacer con el informe generado?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Subir directamente a Talvex</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>recomendado</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Enviar manualmente a Talvex</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Creando informe...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Subiendo informe...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>El archivo de ayuda se subió correctamente. Facilite el siguiente código al soporte de Talvex.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Código del archivo de ayuda</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Se generó un informe de ayuda de Talvex, pero no se subió al soporte de Talvex.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Envíe este archivo de ayuda al soporte de Talvex por correo o mediante un servicio de intercambio de archivos para que podamos ofrecerle una solución lo antes posible.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Haga clic en el botón de abajo para ver el archivo de ayuda de Talvex generado.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>Ver %1</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Informe de ayuda de Talvex</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Cámara cenital</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Cámara del carro de la lente</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Vídeo en directo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Copiar imagen de fondo</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>I:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>D:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Aceptar enfoque automático</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>El sistema de visión funciona correctamente.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>El modo Vuro HD+ está en funcionamiento.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>El modo Vuro HD+ se está iniciando.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>No se detectó ningún sistema de visión.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Asegúrese de que el sistema láser esté encendido.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Conectando el sistema de visión.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Espere unos segundos mientras el sistema de visión intenta conectarse.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Hay uno o más mensajes de error en el sistema de visión.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Si el error persiste, póngase en contacto con el soporte de Talvex.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Restableciendo el sistema de visión.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Configurando el sistema de visión.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Actualizando el sistema de visión. Puede tardar varios minutos. No apague la máquina.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Una o más cámaras no están calibradas.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Realice una calibración de cámara.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>Otra persona está conectada al sistema de visión.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Error del sistema de visión</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Sistema de visión</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>No se detectó conexión USB.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Asegúrese de que el cable USB esté bien conectado al sistema láser y al ordenador. La conexión USB es necesaria para los trabajos de visión en %1.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>La máquina está ocupada.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Sistema de visión</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Error del sistema de visión</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Reconectar</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Error de solución de problemas</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>No se puede crear el paquete...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Seleccione un elemento</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Seleccione una subcarpeta</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Contorno</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Barrido en S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Unidireccional</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Barrido</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Trabajos sin categoría</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Todas las carpetas de trabajos</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Trabajos temporales</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Ajustes sin categoría</translation>
        </message>
    </context>
</TS>
