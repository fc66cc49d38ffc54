<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Упорядочить задания</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Выберите все задания для переноса из раздела «Задания без категории»</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemDialog</name>
        <message>
            <source>New Laser System</source>
            <translation>Новая лазерная система</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Недопустимо</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Не установлено</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Пропустить</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Системы в вашей сети</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Поиск систем в вашей сети</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>В вашей сети не найдено лазерных систем!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Убедитесь, что гравер включён, подключён по Ethernet или USB и имеет последнюю прошивку.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Эта функция не работает со следующими типами граверов</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Оригинал</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Моей системы нет в списке</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Добавить вручную</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Выберите серию системы</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Выберите модель</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Выберите, какой лазер %1 установлен</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Укажите параметры печати</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-адрес</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Выбрать %1</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Драйвер печати</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Укажите дополнительные сведения (необязательно)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Это серийный номер из меню настроек.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Это НЕ серийный номер, напечатанный на задней стенке станка.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Установлена система Pexo</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Размер поля</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Дайте имя этой лазерной системе</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>У лазерной системы должно быть имя</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>Имя лазерной системы должно быть уникальным</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>Лазер %1</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Использовать %1</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Другое</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Успешно!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Не удаётся подключиться к выбранному станку. Убедитесь, что станок включён.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>Не удаётся выполнить действие на станке. Возможно, прошивку станка нужно обновить.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>Нет доступа к выбранному файлу.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>Резервная копия сохранённых заданий создана.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>Резервная копия конфигурации создана.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>Сохранённые задания восстановлены.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>Конфигурация восстановлена. Перезапустите лазерную систему.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>Снимок экрана сохранён.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>Выбранный файл не является архивом резервной копии или повреждён. На машину ничего не отправлено.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Толщина</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>Щуп</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>Устранение неполадок</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Настройки Talvex</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Очередь печати</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Система камер</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Калибровка</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Калибровать верхние камеры</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Калибровать камеру линзы</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Видео в реальном времени</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Верхняя камера</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Камера на каретке линзы</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Калибровка камеры линзы</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Калибровка верхних камер</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Положите калибровочную мишень на стол станка зелёным кругом в верхний левый угол и закройте крышку.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>Будут откалиброваны верхние камеры %1.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Когда будете готовы, нажмите «Продолжить».</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Калибровка верхних камер...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Это может занять несколько минут.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Положите лист материала в верхний левый угол стола, достаточно большой для шаблона 6 x 6 дюймов.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>Калибровочный шаблон будет отправлен на %1.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Нажмите «Продолжить», чтобы отправить его.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>Калибровочный шаблон отправлен на станок. Запустите задание на станке.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Дождитесь окончания гравировки шаблона и не сдвигайте материал.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>Каретка перемещается к калибровочным меткам и ищет выгравированный шаблон...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Запуск калибровки...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Метка совмещения %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Выберите на видео метку совмещения, соответствующую метке, выделенной РОЗОВЫМ в предпросмотре печати.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Подтвердить и печатать</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Убедитесь, что векторное наложение точно совпадает с нужным векторным резом. Быстрый поиск определит точное положение всех меток совмещения для максимально точного реза.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Подождите...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Подождите, идёт определение точного положения меток совмещения...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Предыдущий шаг</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Выбрать другую метку</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Восстановить размер предпросмотра</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Уменьшить предпросмотр</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Красный</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Зелёный</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Синий</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Тёмно-красный</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Тёмно-зелёный</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Тёмно-синий</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Жёлтый</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Пурпурный</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Голубой</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>Тёмно-жёлтый</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Тёмно-пурпурный</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Тёмно-голубой</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Чёрный</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>Серый 90%</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>Серый 80%</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>Серый 70%</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>Серый 60%</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>Серый 50%</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>Серый 40%</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>Серый 30%</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>Серый 20%</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>Серый 10%</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>CMYK красный</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>CMYK зелёный</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>CMYK синий</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>CMYK жёлтый</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>CMYK пурпурный</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>CMYK голубой</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>CMYK чёрный</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>CMYK серый 90%</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>CMYK серый 80%</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>CMYK серый 70%</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>CMYK серый 60%</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>CMYK серый 50%</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>CMYK серый 40%</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>CMYK серый 30%</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>CMYK серый 20%</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>CMYK серый 10%</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Недопустимо</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Требуется перезапуск</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>Чтобы изменения вступили в силу, программу нужно перезапустить.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Перезапустить программу сейчас?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>Не удалось сохранить параметр. Возможно, конфигурацию использует другая программа; повторите попытку.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>Не удалось сохранить параметр. Возможно, диск заполнен; освободите место и повторите попытку.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Создать вспомогательную линию</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>Скрыть %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>Показать %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Открыть %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Очередь печати</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Настройки Talvex</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Выход (не рекомендуется)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Принимается задание печати!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Печать страницы %1 из %2</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Подключение к %1.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Не удалось подключиться к указанному IP-адресу: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Решение для прокси</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Настройки Talvex</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Дополнительные параметры</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Возможно, нужно включить параметр %1. Включите параметр %1 в %2.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>Отправка %1 КБ на %2.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Отправка файла печати завершена.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>Отправлено %1 КБ из %2 КБ.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Произошла ошибка.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Ошибка печати</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Не удалось подключиться к указанному драйверу: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Не удалось отправить файл печати на %1: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>Файл печати «%1» пуст. На %2 ничего не отправлено.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>Страница %1 из %2 печати «%3» отправлена на %4 не полностью.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>Печать «%1» отправлена на %2 не полностью.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>Имя %1 не удалось найти в сети за %2 с.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>Станок перестал принимать данные печати.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>Станок не ответил вовремя.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>Станок отклонил задание печати.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>Станок разорвал соединение, не получив задание печати целиком.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>Сетевая сторона станка приняла всю печать, но станок не подтвердил, что прочитал её: он не завершил соединение в течение %1 с. Он всё ещё может её напечатать: проверьте на станке, прежде чем печатать задание снова.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>На запрос принять новое задание печати станок ответил %1: возможно, он занят или не готов. Проверьте станок, затем снова отправьте задание на печать.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>На имя и описание задания печати станок ответил %1. Снова отправьте задание на печать; если оно снова будет отклонено, перезапустите станок.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>На размер файла печати (%2 КБ) станок ответил %1: возможно, для него нет места. Удалите завершённые задания из памяти станка, затем снова отправьте задание на печать.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>После получения файла печати станок ответил %1. Проверьте станок, затем снова отправьте задание на печать.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Во время получения файла печати, ещё не получив его целиком, станок ответил %1. Проверьте станок, затем снова отправьте задание на печать.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Примечание: печать отменена. Это задание не будет отправлено на лазерную систему.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Ошибка подготовки печати</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Необработанная ошибка.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Если ошибка повторяется, обратитесь в поддержку Talvex.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Создание данных гравировки.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Для этой лазерной системы невозможно создать данные %1.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Для ограждения нужен хотя бы один векторный процесс.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Укажите допустимое ограждение для этого задания штампа.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Расчёт векторного профиля.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Не удаётся определить заполненные области для штриховки.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Определение всех заполненных областей.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Штриховка</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Создание страницы %1 из %2.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Недопустимое преобразование для печати этого задания.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Все процессы этого задания выключены или пусты. Перед печатью включите хотя бы один непустой процесс.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Задания штампа и 3D нельзя печатать с процессами волоконного лазера.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Это задание не помещается на столе станка. Напечатайте его на нужном станке или, если это задание с камерой, повторите поиск меток совмещения.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>Изображение на странице %1 задания «%2» не удалось прочитать полностью: его данные повреждены или обрезаны.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Части этого задания находятся за пределами рабочей области и не будут напечатаны полностью.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Обновление базы данных</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Скрыть</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Обновление станков...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Обновление таблицы заданий...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Обновление настроек...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Обновление таблицы папок настроек...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Обновление таблицы настроек...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Обновление настроек заданий...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Обновление данных заданий...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Завершение данных заданий...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Обновление настроек штриховки...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Обновление настроек материалов...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Удаление повторяющихся настроек материалов...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Преобразование настроек заданий...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Переименование значений таблиц...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Обновление папок настроек заданий...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Обновление папок заданий...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>Удалить %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Элемент(ы)</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Диалоговое окно</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Описание</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Сохранить как</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Далее</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Прямая печать</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Текущий станок</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Драйвер не выбран</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>Файл печати</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Стандартный</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>В %1 нет заданий.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Настройки Talvex</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Открыть %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Очередь печати</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>Процесс пуст</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Изменить настройки</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Шаг штриховки %1 мм даёт слишком много линий штриховки для тестовой сетки (не более %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>В тестовой сетке было бы %1 ячеек; в тестовой сетке может быть не более %2 ячеек.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>Значение %1 меньше минимума %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>Значение %1 больше максимума %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>длина меньше %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>длина больше %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>меньше %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>больше %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>Гравировка недоступна для указанного станка: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>3D-дизеринг в оттенках серого недоступен для указанного станка: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>Указано недопустимое разрешение гравировки: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Неожиданное значение фокуса в процессе. При включённом автофокусе должны быть заданы все значения фокуса процессов; при выключенном не должно быть задано ни одного.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>Минимальное значение</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Максимальное значение</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Недопустимый формат</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Недопустимое число</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Экспорт настроек задания</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Имя настроек</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Экспортировать пустые процессы</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>Экспорт в материал</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Имя настроек</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Загрузить прошивку</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>Файл прошивки</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Файлы hex (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Текущий станок</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Драйвер не выбран</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Убедитесь, что файл hex предназначен для станка, выбранного выше</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Обнаруженная версия:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>Контрольная сумма не совпадает! Файл повреждён.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Этот файл hex не подходит для выбранного станка.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Не удаётся открыть выбранный файл.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Вверх</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Вниз</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Удалить %1</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Папка</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Изменить имя: %1</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Добавить папку</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Принять</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>Задание удаляется.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>Исполняемый файл %1 не найден.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Запустите %1 в папке установки %2.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Не удалось запустить анализатор файлов.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>Данные задания пусты!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>В анализаторе заданий произошла неизвестная ошибка.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>Анализатор заданий обнаружил ошибку!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>Задание слишком большое: его рисунок займёт больше %1 МБ.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>Задание превысило лимит времени конвертера (%1 с) и было остановлено.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>Данные печати не являются PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>Не удалось преобразовать задание.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Задание сохранено и будет принято снова, как только для него появится место.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Документ завершился ошибкой после части своих страниц. Страницы, созданные до ошибки, сохранены; остальная часть может отсутствовать.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Документ заканчивается раньше объявленного им конца: он был обрезан по пути. Страницы, которые в нём есть, сохранены; остальная часть может отсутствовать.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Документ «%1» заканчивается раньше объявленного им конца: он был обрезан по пути. Страницы, которые в нём есть, сохранены; остальная часть может отсутствовать.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Документ «%1» завершился ошибкой после части своих страниц. Страницы, созданные до ошибки, сохранены; остальная часть может отсутствовать.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>Документ запрашивает у принтера более %1 копий страницы; задание принимается не более чем с %1 копиями.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>Задание слишком велико: для отрисовки одной из его страниц потребовалось бы больше памяти, чем может использовать преобразование.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>Панель управления K5</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>Настройка гравера %1</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>Гравер K5 не подключён по USB.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-адрес</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Маска сети</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Шлюз</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>Смещение X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Смещение Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Коррекция угла (мрад)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Малый</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Средний</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Большой</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>Переход (мс)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>Лазер выкл. (мс)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Лазер вкл. (мс)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Маркировка (мс)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>Полигон (мс)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>Подтвердить</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Эта страница пропускается и не будет напечатана</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Установите флажок рядом с номером страницы, чтобы снова включить её</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Станок</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Папка</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Подпапка</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Время работы</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Создано</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Напечатано</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Предпросмотр</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Процессы</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Дополнительно</translation>
        </message>
        <message>
            <source>History</source>
            <translation>История</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Заметки</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Привязка</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Вид</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Совмещённый</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Вектор</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Новый процесс</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Разделить по</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Тонкие линии</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Объединить с</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Недавняя история печати</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Имя станка</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Введите заметки здесь</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Импорт настроек задания</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Экспорт настроек задания</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Быстрая печать</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Подключить</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Отключить</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Без усреднения предпросмотра</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Пакетное усреднение предпросмотра</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Скользящее усреднение предпросмотра</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Включить адаптивную автоэкспозицию</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Выключить адаптивную автоэкспозицию</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Выделить всё</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Переместить элементы в процесс</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Вырезать</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Вставить на место</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Дублировать</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Отразить по горизонтали</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Отразить по вертикали</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Удалить %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Элемент(ы)</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Сгруппировать элементы</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Разгруппировать элементы</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>Рисунок пока не удаётся прочитать: системе не хватает ресурсов. Он будет показан, как только его удастся прочитать.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Задание слишком большое: в его рисунке больше %1 частей — больше, чем может открыть Job Manager.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Некоторые части рисунка не удалось прочитать, и они не включены в задание:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>Не удалось прочитать рисунок задания из базы данных. Возможно, другая программа удалила или заменила файл базы данных. Закройте задание без сохранения и откройте его снова, когда база данных вернётся.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>HD+ остановлен: открыта дверца.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>HD+ остановлен: сдвинут стол.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>HD+ остановлен: запущено задание.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>HD+ остановлен: сдвинута каретка.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>HD+ остановлен из-за действия пользователя на лазерной системе.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>HD+ остановлен: подключено поворотное устройство.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ остановлен по неизвестной причине: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Сгруппировать элементы</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Разгруппировать элементы</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Создание шаблона штриховки %1 из %2.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Завершение шаблонов штриховки.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Штриховка %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Добавить штриховку</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Набор углов штриховки</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Вверх</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Вниз</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Удалить %1</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Штриховка</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>Стиль</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Шаг</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Угол</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>град.</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Проходы</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>Режим %1</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>Каретка следует за видимой в предпросмотре областью, чтобы получать снимки рабочей зоны высокой чёткости.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Текст ошибки</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Ошибка подключения</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Произошла ошибка связи с гравером.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Имя задания</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Последняя печать</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Удалено</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Поиск меток</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Подождите, идёт определение точного положения меток совмещения...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Примечание: станок должен быть подключён по USB, а серийный номер задан правильно.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Подсказка</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Загрузить настройки задания</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Выбрать настройку из библиотеки</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>Нет настроек задания для импорта.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Загрузить элемент библиотеки материалов</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Выбрать настройку из библиотеки</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Штриховка</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Вектор</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>Обработка задания...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Сохранение задания...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Приём данных...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Станок</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>Папка, выбранная для задания, больше не существует; возможно, другая программа тем временем удалила её. Задание сохранено среди заданий без категории.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>Подпапка, выбранная для задания, больше не существует; возможно, другая программа тем временем удалила её. Задание сохранено в его папке.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Обе блокировки открыты</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Блокировка %1 открыта</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Убедитесь, что крышка полностью закрыта.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>В задании «%1» есть несохранённые изменения.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Сохранить их?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Несохранённые изменения</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Автофокус</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Разрешение</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Направление гравировки</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Вернуть графику и все процессы в исходное состояние?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Все предыдущие изменения графики будут потеряны. Графика вернётся в положение, которое было при первой отправке задания в %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Подтверждение возврата</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Последняя печать</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Создано</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Время работы</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Не рассчитано</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Роликовое</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>3-кулачковый патрон</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Пользовательский</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Центр-центр</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Слева-центр</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Справа-центр</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Центр-верх</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Центр-низ</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Слева вверху</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Справа вверху</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Слева внизу</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Справа внизу</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Тип гравировки</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Стандартный</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Штамп</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Векторная сетка</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Копии</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Точка центрирования</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>Положение X</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Положение Y</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>Смещение %1</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Положительные значения смещают точку центрирования вправо</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Положительные значения смещают точку центрирования вниз</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Комп. скорости</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Комп. мощности</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>Поворотное устройство</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>Диаметр (поворотное)</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Ширина страницы</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Высота страницы</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Настройки штампа</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Плечо</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Расширение</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Ограждение</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Внешний вектор</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Ограничивающая область</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Поля ограждения</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Задание</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Материал</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Настройки задания</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Выберите подпапку</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Выберите элемент</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Удалить %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 вверх</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 вниз</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Сделать по умолчанию</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>Изменить %1</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Быстрая печать</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Добавить подпапку</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Принять</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Нет подпапок</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Нажмите здесь, чтобы добавить новую подпапку.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>С этого начинается ваша собственная библиотека!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Выберите принтер</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>Задание прервано.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Создание файла печати завершено.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Нечего гравировать или резать.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Ошибка печати</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>В задании «%1» на страницах нечего гравировать или резать (рисунок находится за пределами страницы?). На станок ничего не отправлено.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Сведения о настройках задания</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Автофокус</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Включено</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Выключено</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Нажмите здесь или экспортируйте настройки из задания, чтобы заполнить эту подпапку.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Папки</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Папки</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Нет заданий без категории</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Напечатайте макет из своей любимой программы.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Изображения, которые не удалось прочитать: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Части с вложенностью глубже %1 уровней</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Копии частей и заливки узором, которые были бы слишком большими</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Всё начиная со строки %1, где текст рисунка повреждён</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Маркеры (наконечники стрелок и точки) на концах и в углах линий</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Буква</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Цифра</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Символ</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Удалённое задание</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Результаты поиска: %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Если ошибка повторяется, обратитесь в поддержку Talvex.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>Не удалось полностью прочитать список заданий из базы данных: в нём могут отсутствовать задания. Ни одно задание не удалено; повторите попытку.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>Не удалось полностью прочитать папки заданий из базы данных: в списке могут отсутствовать папки. Ни одна папка не удалена; повторите попытку.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>Не удалось полностью прочитать библиотеку материалов из базы данных: в ней могут отсутствовать материалы и настройки заданий. Ничего не удалено; повторите попытку.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Не удалось полностью прочитать историю печати станка из базы данных: в ней могут отсутствовать записи печати. Ничего не удалено; повторите попытку.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>Не удалось полностью прочитать список станков из базы данных: в нём могут отсутствовать станки. Ни один станок не удалён; повторите попытку.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Не удалось полностью прочитать историю печати задания из базы данных: в ней могут отсутствовать записи печати. Ничего не удалено; повторите попытку.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 не может связаться с %2.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Обычно это означает, что %1 сейчас не запущен.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>Программа будет закрыта.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Ошибка канала связи</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Форма сигнала</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Дополнительные параметры</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Выберите файл</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Резервное копирование и восстановление</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Резервная копия конфигурации</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Восстановить конфигурацию</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Резервная копия сохранённых заданий</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Восстановить сохранённые задания</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Служебные функции</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Сохранить снимок экрана станка</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Не установлено</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Панель управления</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Система камер</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Дополнительные параметры</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Загрузить прошивку</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Загрузить файл печати</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Имя станка</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Способ печати</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Драйвер</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-адрес</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Драйвер печати</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Это серийный номер из меню настроек.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Это НЕ серийный номер, напечатанный на задней стенке станка.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Серия станка</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Тип станка</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Размер поля</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Мощность лазера</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Ватт</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Установлена система Pexo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>У лазерной системы должно быть допустимое уникальное имя и хотя бы один допустимый лазер.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>IP-адрес недействителен: по нему нельзя связаться ни с одной машиной.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>USB-кабель сейчас %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>подключён</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>отключён</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>Проверьте USB-кабель и серийный номер.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>Система камер сейчас %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Проверьте Ethernet-кабель Pexo и серийный номер.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Проверьте Ethernet-кабель или настройки Wi-Fi.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Выберите принтер</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 вверх</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Лазерная система</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 вниз</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Добавить лазерную систему</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Удалить %1</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Для начала добавьте новую лазерную систему.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Новый станок</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Новый станок</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Ошибка имени станка</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>Станок с именем «%1» уже существует!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Дайте этому станку уникальное имя.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Подтверждение удаления</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Удалить этот станок?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 и все материалы этого станка будут удалены безвозвратно.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>Библиотеку материалов машины не удалось записать в базу данных. Возможно, базу данных использует другая программа; поставляемые настройки материалов машины остались прежними.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>ЗАДАНИЯ</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>НАСТРОЙКИ МАТЕРИАЛОВ</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>НАСТРОЙКИ ЗАДАНИЙ</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>ЛАЗЕРНАЯ СИСТЕМА</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Выберите принтер</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Требуется перезапуск</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Программа откроется снова автоматически.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>Не удалось сохранить тестовую сетку в базе данных как задание. Возможно, базу данных использует другая программа или диск заполнен.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Если ошибка повторяется, обратитесь в поддержку Talvex.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>Тестовая сетка по этим настройкам не создана:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>В очереди печати %1 было заданий: %2; возможно, они не были отправлены. Проверьте, что дошло до машины, и напечатайте остальные ещё раз.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Задание не напечатано</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>Метки совмещения найдены, но положение задания на них не удалось сохранить, поэтому задание не напечатано. Возможно, базу данных использует другая программа: напечатайте задание ещё раз.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Эти печати были запрошены у %1, и неизвестно, дошли ли они до машины: %2. Проверьте, что дошло до машины, и напечатайте остальные ещё раз.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>Группа, в которую должны были попасть задания, за это время была удалена; ни одно задание не перемещено.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Выбранное задание за это время было удалено; оно не перемещено.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Ошибка печати</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>Задание «%1» не напечатано: до начала печати была выбрана другая машина. Выберите машину и напечатайте задание снова.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>Задание «%1» не напечатано: его изменения не удалось сохранить в базе данных. Сохраните задание ещё раз, затем напечатайте его.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Несохранённые изменения</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>Не удалось сохранить изменения. %1 завершится, как только они будут сохранены или редактор будет закрыт без них.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>и ещё %1, все они названы в журнале программы</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Сведения о материале</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Изменить сведения</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Подпапка</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Заметки</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Предоставлено: %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Введите заметки здесь</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Штриховка</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Вектор</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>Сообщение</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Больше не показывать это сообщение?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Нажмите, чтобы увидеть дополнительные параметры</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Дополнительные параметры</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Включить обратный отсчёт</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>Обратный отсчёт не даёт сразу закрыть сообщение. Так Talvex может ясно сообщить о решении возникающих проблем. Не выключайте его, если вы не опытный пользователь.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Переместить выделение</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Новый набор углов штриховки</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Набор штриховки %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>град.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Начало</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Шаг</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Количество</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>Отправить в JM</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Отбросить</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Не удалось сохранить задание «%1» в базе данных; внесённые в него изменения не сохранены.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Если ошибка повторяется, обратитесь в поддержку Talvex.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Ошибка Dashboard</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>Не удалось открыть файл для чтения.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Ошибка базы данных</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>База данных не смогла добавить элемент в: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Данные задания</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Новые задания</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>Задание «%1» не потеряно и будет сохранено, как только база данных станет доступна.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>Не удалось записать задание печати «%1» на диск.</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>Задание удаляется.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>Задание печати пустое: в нём нет данных для печати.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>Задание печати «%1» пустое: в нём нет данных для печати.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>Задание сохранено и будет принято снова при следующем запуске.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Задание слишком большое: в его рисунке больше %1 частей — больше, чем может открыть Job Manager.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>Задание отменено в Dashboard.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Задание сохранено и будет принято снова, как только для него появится место.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>Система печати сохраняет задание и отправит его снова позже.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>Не удалось записать задание печати на диск.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Некоторые части рисунка не удалось прочитать, и они не включены в задание:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Некоторые части рисунка задания «%1» не удалось прочитать, и они не включены в него:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>Не удалось принять задание печати: одновременно открыто слишком много файлов.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>Не удалось принять задание печати «%1»: одновременно открыто слишком много файлов.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>Задание «%1» не потеряно; файл базы данных был удалён, поэтому задание будет сохранено при следующем запуске панели.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Всё</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation>Вектор</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Гравировка</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Изображения</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Вставленные элементы</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Выделение</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Вставить</translation>
        </message>
    </context>
    <context>
        <name>PowerTag</name>
        <message>
            <source>Watt</source>
            <translation>Ватт</translation>
        </message>
    </context>
    <context>
        <name>PreviewManager</name>
        <message>
            <source>Engrave</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Вектор</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>У задания с камерой должна быть только одна страница.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Задания с камерой для Sorvek поддерживаются только через %1.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Нажмите кнопку %1, чтобы сохранить задание в %2, откуда его можно будет напечатать.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Отправить в JM</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Уменьшить</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Увеличить</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>По размеру</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>По столу</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Лазерная система не выбрана.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Эта страница пропускается и не будет напечатана</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Откройте %1 и убедитесь, что на вкладке %2 есть хотя бы один гравер.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>ЛАЗЕРНАЯ СИСТЕМА</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Если граверы уже есть, убедитесь, что один из них выбран.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Установите флажок рядом с номером страницы, чтобы снова включить её</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Открыть %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Процессы</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Выделение</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Страницы:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>Печать страницы</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Панорама</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Инструмент выделения</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Вспомогательная линия</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Вернуть исходную графику</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Сгруппировать элементы</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Разгруппировать элементы</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Отразить по горизонтали</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Отразить по вертикали</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Масштабировать ширину и высоту пропорционально</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Масштабировать ширину и высоту независимо</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Граница</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Камера</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Приостановить видео верхней камеры.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Запустить видео верхней камеры.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Переподключиться к системе технического зрения</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>Управление зрением %1</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Усилить контраст макета</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Копировать фоновое изображение</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Больше деталей с %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Больше не показывать</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>Введённый диаметр больше максимально допустимого. Диаметр уменьшен до максимального значения.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Диаметр</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Максимальный диаметр</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Предупреждение печати</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Загрузить файл печати</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Обнаружен неподходящий файл печати</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>История печати Job Manager</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Показать ещё</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Очередь печати</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Нет заданий в очереди печати...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Ошибка печати</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Многостраничное задание Pexo нельзя напечатать быстро.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Ошибка меток совмещения</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Нет меток совмещения для поиска.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Некоторые метки совмещения находятся за пределами стола станка или слишком близко к краю. Задание отменено, чтобы избежать столкновения.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Несовместимый станок</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>Текущая лазерная система не может искать метки совмещения. Задание отменено во избежание других проблем.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>Не удалось напечатать задание, так как его больше нет в базе данных. Возможно, другая программа тем временем удалила его.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Если ошибка повторяется, обратитесь в поддержку Talvex.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>Метки совмещения пока не удаётся найти: системе не хватает ресурсов. Они будут найдены, как только задание удастся прочитать.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Ошибка печати</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>Задание для печати не найдено.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>Калибровочный файл печати недоступен в этой версии.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Ошибка прошивки</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>Выбранный файл не существует.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Не удаётся открыть выбранный файл.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>Выбранный файл пуст.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Обновление прошивки</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>Новый файл прошивки отправляется на станок.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Ход печати смотрите в окне «%1». После отправки прошивки следуйте указаниям на гравере.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Очередь печати</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>Ожидание других элементов очереди.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>Не удалось прочитать рисунок задания «%1». Задание не напечатано.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>Станок для печати задания «%1» больше не настроен. Задание не напечатано.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>Не удалось прочитать настройки задания «%1». Задание не напечатано.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>Машина печати «%1» была удалена из списка машин до отправки печати. Печать не отправлена.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Машина «%1» была изменена на другую модель до отправки печати «%2». Печать не отправлена; напечатайте задание ещё раз.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>Печать «%1» не отправлена: программа завершилась до её очереди.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>Станок для печати калибровочного шаблона больше не настроен. Шаблон не напечатан.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>Станок, на который нужно отправить файл, больше не настроен. Файл не отправлен.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Размер поля станка «%1» был уменьшен до отправки печати «%2». Печать не отправлена; напечатайте задание ещё раз.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>Печать «%1» не отправлена: не удалось запустить поток для её отправки (системе не хватает ресурсов). Напечатайте задание ещё раз.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Печать не записана</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>Задание «%1» отправлено на станок «%2», но печать не записана ни в историю печати задания, ни в историю заданий станка. Возможно, диск заполнен или базу данных использует другая программа.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Эти задания отправлены на свои станки, но печать не записана ни в историю печати заданий, ни в историю заданий станков. Возможно, диск заполнен или базу данных использует другая программа.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Источник лазера машины «%1» был изменён до отправки печати «%2». Печать не отправлена; напечатайте задание ещё раз.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Dashboard неожиданно завершил работу во время отправки этих печатей. Они могли дойти до своих станков, но не записаны ни в истории печати заданий, ни в истории заданий станков. Прежде чем печатать их снова, проверьте на станках, были ли они напечатаны:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Некоторые части рисунка задания «%1» не удалось прочитать, и они не включены в него:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>страница 1 из %1 дошла до станка, остальные нет</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>страницы с 1 по %1 из %2 дошли до станка, остальные нет</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>Машина печати «%1» была удалена из списка машин во время отправки печати: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>Машина «%1» была заменена на другую модель во время отправки печати «%2»: %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>Лазерный источник машины «%1» был изменён во время отправки печати «%2»: %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>Рабочее поле машины «%1» было уменьшено во время отправки печати «%2»: %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>Программа завершилась во время отправки печати «%1»: %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>Программа завершилась до того, как эти печати дошли до своих станков. Они не были отправлены; напечатайте их снова:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>страница 1 из %1 дошла до станка, остальные нет</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>страницы с 1 по %1 из %2 дошли до станка, остальные нет</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>«%1» на %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>страница %1 из %2, возможно, дошла до станка; страницы до неё дошли, страницы после неё не отправлены</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>Программа завершилась, пока эти задания печати ждали подтверждения от своих станков. Каждый станок получил задание целиком и ещё может его напечатать: оно не записано как напечатанное и не будет отправлено снова. Прежде чем печатать его снова, проверьте на станке, было ли оно напечатано:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Печать не подтверждена</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Создать процесс из выделения</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Удалить %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Процесс</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Объединить процессы</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Переместить элементы в процесс</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Разделить по цвету</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Не удаётся разделить этот процесс по цвету.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Проверьте, что в процессе несколько цветов.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Разделить по тонким линиям</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Не удаётся разделить этот процесс по тонким линиям.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Проверьте, что есть объекты с тонким контуром и объекты с заливкой или толстым контуром.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Штриховка</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Импорт настроек задания</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Импорт настроек материала</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Некоторые из выбранных объектов не перемещены в этот процесс.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Векторный процесс режет только контуры: залитые объекты без контура и изображения остаются на месте.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>Удалить %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Процесс</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Импорт настроек материала</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Экспорт в материал</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Разделить по</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Тонкие линии</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Объединить с</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Завершение процессов.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Инициализация процессов.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Создание данных процесса %1 из %2.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Создать процесс</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Изменить запрос процесса</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Имя процесса</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Новый процесс</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Введите имя.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Тип процесса</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Выбирать объекты по...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Выделение</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Всё остальное</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Только цвет</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Только изображения</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Только тонкие линии</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Только заливки</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Цвет и тонкие линии</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Цвет и заливки</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Этот запрос конфликтует со следующим запросом</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Подробнее</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Конфликты возникают, когда запросы недостаточно точны или похожи на другой запрос.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Например, если один запрос выбирает все залитые объекты, а другой — все синие, возможен конфликт, ведь некоторые синие объекты тоже могут быть залиты. Вместо этого пусть запрос выбирает все синие объекты с тонкими линиями.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Тонкие линии</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Заливки</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Изображения</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Выделение</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Всё остальное</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Сложный</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Показать</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Вектор</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Штриховка</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>Процесс пуст</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Скорость</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Мощность</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Част.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Расчёт времени работы...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Время работы</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 штриховка</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 штриховки</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Настройки Talvex</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Настройки Talvex</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Настройка программы</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Экран</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Оповещения</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>База данных</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Дополнительные параметры</translation>
        </message>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Единица длины по умолчанию</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Нажатие %1 сохранит изменения и перезапустит программу.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Использует настройки последнего задания, отправленного в %1 или напечатанного из %2.</translation>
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
            <translation>Автоматически разделяет по цвету каждое новое полученное задание.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Автоматически разделяет по тонким линиям каждое новое полученное задание.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Автоматически разделяет по цвету и тонким линиям каждое новое полученное задание.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Настройки новых заданий</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Предыдущие настройки</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Разделить по цвету</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Разделить по тонким линиям</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Разделить по цвету и тонким линиям</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Для одной или нескольких лазерных систем задана настройка задания по умолчанию. Она будет импортироваться автоматически вместо описанного выше способа.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>Открывать %1 автоматически</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Если параметр включён, нажатие %1 автоматически открывает %2.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Отправить в JM</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Отбросить после печати</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Если параметр включён, нажатие %1 отбрасывает задание.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Автоматически расширять поля</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Автоматически расширяет область печати новых заданий на весь стол.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Закрыть после сохранения</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Если параметр включён, нажатие %1 закрывает окно редактирования задания.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Закрыть после печати</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Запрашивать подтверждение при...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Удалении станков</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Удалении папок</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Удалении подпапок</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Удалении заданий/материалов</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Управление содержимым базы данных</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Резервная копия базы данных</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Восстановить базу данных</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Сжать базу данных</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Очистить всю базу данных</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Удалить все задания</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Удалить задания без категории</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Удалить задания Dashboard</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Все права защищены.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Дата сборки</translation>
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
            <translation>Решение для прокси</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Этот параметр устраняет проблемы, вызванные использованием прокси-сети.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Отключить камеры</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Этот параметр отключает все функции камер.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Видео включено</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Этот параметр определяет, показывается ли видео в окнах редактирования заданий. Видео можно переключать параметром %1 в этих окнах.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Порог тонкой линии</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>Контуры толщиной не больше этого значения считаются тонкими линиями при разделении процессов по тонким линиям.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Дюймы</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Сантиметры</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Миллиметры</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>Сшивка линий</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Отделять пустое пространство</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Стандартные цвета</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_ProcessType</name>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Штриховка</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Вектор</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Watts</source>
            <translation>Ватт</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Не установлено</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Пользователь уже подключён</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Идёт калибровка. Невозможно подключиться к системе технического зрения.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>Станок настроен как %1, но найдено верхних камер: %2. Проверьте настройки станка.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>Отключить пользователя «%1» от системы технического зрения?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Штриховка %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Ошибка программы</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 можно запустить только через %2.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Ошибка Dashboard</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>Экземпляр %1 уже запущен. Закройте его и повторите попытку.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>Задание прервано.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>Запись в папку %1 невозможна, поэтому %2 не может запуститься.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>Локальные соединения %1 невозможно создать в папке %2, поэтому %1 не может запуститься.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>%1 может одновременно держать открытыми только %2 файлов — слишком мало для запуска. Увеличьте этот предел (ulimit -n) и запустите %1 снова.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>Система обнаружения сбоев %1 не запускается, поэтому %1 не может запуститься.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Job Manager нельзя открыть во время восстановления базы данных. Он откроется после перезапуска программы.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>Программа будет закрыта.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>Несовместимость OpenGL</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>Текущий графический драйвер не поддерживает OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>Текущий графический драйвер не поддерживает OpenGL 3.0 или новее.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>В программе произошла непредвиденная ошибка</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>Создан журнал сбоя</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Сообщите об этой проблеме с помощью средств устранения неполадок в окне «Настройки программы» (значок %1).</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>пульс</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>Не удалось сохранить изменения в базе данных. Возможно, другая программа тем временем удалила элемент.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Если ошибка повторяется, обратитесь в поддержку Talvex.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>Не удалось сохранить изменения в базе данных. Возможно, её использует другая программа; повторите попытку.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>Не удалось сохранить изменения в базе данных; повторите попытку.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Подтверждение удаления</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Удалить эту папку?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 и все элементы и подпапки в ней будут удалены безвозвратно.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Удалить эту подпапку?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 и все элементы в ней будут удалены безвозвратно.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Удалить этот элемент?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Подтверждение удаления</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>Первая печать</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Сохранено как новое</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Несуществующий станок</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Не удалось импортировать материал: его не удалось прочитать из базы данных. Возможно, другая программа тем временем удалила его.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>Не удалось импортировать настройки задания: их не удалось прочитать из базы данных. Возможно, другая программа тем временем удалила их.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Не удалось импортировать материал: другая программа тем временем изменила его на материал другого вида.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Выберите допустимую подпапку для сохранения.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Выберите допустимую папку для сохранения.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>Не удалось импортировать настройки задания: их сохранённые настройки повреждены или пусты.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Не удалось импортировать материал: его сохранённые настройки повреждены или пусты.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>Не удалось импортировать настройки задания: эти их настройки не содержат допустимого значения: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Не удалось импортировать материал: эти его настройки не содержат допустимого значения: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Невозможно напечатать задание: данные ещё не полностью сохранены в базе данных.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Если ошибка повторяется, обратитесь в поддержку Talvex.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>Не удалось сохранить задание в базе данных. Возможно, другая программа тем временем удалила его; изменения остаются в редакторе задания.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>Не удалось сохранить задание в базе данных; изменения всё ещё находятся в редакторе заданий.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>Не удалось сохранить рисунок задания в базе данных. Возможно, другая программа удалила его или использует базу данных; изменения остаются в редакторе заданий.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>Не удалось сохранить задание «%1» в базе данных. Возможно, другая программа тем временем удалила его; внесённые в него изменения не сохранены.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Не удалось сохранить задание «%1» в базе данных; внесённые в него изменения не сохранены.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>Не удалось сохранить рисунок задания «%1» в базе данных. Возможно, другая программа удалила его или использует базу данных; внесённые в него изменения не сохранены.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>Задание было перемещено или удалено, пока вопрос был открыт; ничего не удалено.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Без лазера</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Форма сигнала</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Расширенный</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>Действие с машиной пока не удаётся начать: системе не хватает ресурсов. Оно начнётся, как только это станет возможно.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Выделение</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Вы собираетесь изменить сложный запрос процесса. Создавать и изменять можно только простые запросы.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>При сохранении изменений сложные запросы будут перезаписаны.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Продолжить?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Настройки Talvex</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Устранение неполадок</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Открыть %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Очередь печати</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Резервная копия базы данных</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Сжатие базы данных</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Сжатие...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>Данные предыдущего задания могли сохраниться в базе данных не полностью.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Если ошибка повторяется, обратитесь в поддержку Talvex.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Требуется перезапуск</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Программа закрывается.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Программа откроется снова автоматически.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>Файлы базы данных</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Файл не выбран</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Сохранить базу данных</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Ошибка резервного копирования базы данных</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>Не удалось создать резервную копию базы данных.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>Базу данных можно сжать на %1</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Сжать базу данных?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Это может занять несколько минут и потребует перезапуска программы.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Не удалось сжать базу данных.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Запрос резервной копии</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Создать резервную копию этой базы данных перед восстановлением предыдущего файла?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Восстановление отменяется.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Открыть файл базы данных</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Ошибка восстановления базы данных</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>Не удалось восстановить базу данных.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>Файл %1 не существует.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Подтверждение удаления</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Удалить содержимое всей базы данных?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Удалить все задания в базе данных?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Удалить все задания в очереди в базе данных?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Удалить все задания без категории в базе данных?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>База данных будет обновлена. Рекомендуется создать её резервную копию.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Создать резервную копию базы данных перед продолжением?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Обнаружена более новая база данных. Чтобы избежать повреждения, существующая база данных будет сохранена в резервной копии и удалена.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Продолжить?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Несовместимая база данных</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>Не удалось удалить основную базу данных.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>Не удалось удалить базу данных конфигурации.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Ошибка базы данных</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Нечитаемая база данных</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Не удаётся прочитать версию базы данных, поэтому базу данных нельзя ни использовать, ни обновить. Чтобы избежать повреждения, существующая база данных будет сохранена в резервной копии и удалена.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Ошибка обновления базы данных</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>Не удаётся обновить базу данных: её таблицы не соответствуют её версии. База данных оставлена без изменений.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>Не удалось скопировать базу данных перед обновлением. База данных оставлена без изменений.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Один из шагов обновления завершился ошибкой.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>Обновление базы данных завершилось ошибкой, и восстановить базу данных не удалось (%1). Её копия, сделанная перед обновлением: %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>Обновление базы данных завершилось ошибкой. База данных восстановлена в состоянии до обновления.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>Не удалось очистить базу данных.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Job Manager не закрылся.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Восстановление базы данных</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Этих заданий, напечатанных в пакет, нет в восстановленной базе данных; напечатайте их снова:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>База данных очищена, но сбросить параметры программы не удалось.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Эти задания, напечатанные в пакет, есть в восстановленной базе данных, но без изменений, внесённых после резервной копии:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Не удалось запустить Job Manager.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>База данных используется другой программой. Закройте эту программу и снова запустите панель управления. База данных оставлена без изменений.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Файл базы данных недоступен для записи, поэтому её нельзя обновить. База данных оставлена без изменений.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Не все задания заменённой базы данных удалось прочитать. Задания, напечатанные в пакет после резервного копирования, могут отсутствовать в восстановленной базе данных; в этом случае напечатайте их снова.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Ошибка Dashboard</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>У Dashboard закончились открытые файлы. Job Manager и драйвер принтера пока не могут с ним связаться, а отправленные ему задания печати ждут. Закройте ненужные программы; ожидающие задания поступят, как только файлы снова освободятся.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>Не удалось обновить базу данных. База данных восстановлена в состоянии до обновления, но изменённые обновлением настройки пока не удалось вернуть; это будет повторено при следующем запуске.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>Диск, на котором находится база данных, заполнен, поэтому базу данных невозможно прочитать. Освободите место на диске и снова запустите панель управления. База данных оставлена без изменений.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Библиотека материалов</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>Библиотеку материалов, поставляемую с программой, не удалось поставить на место используемой; используемая остаётся в работе.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>Библиотеку материалов, поставляемую с программой, не удалось установить: станки, добавленные сейчас, не получат ни одной из её настроек материалов.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>Возможно, установка программы повреждена: установите её заново.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Возможно, диск заполнен: освободите место и запустите Dashboard снова.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>Уже запущенная программа %1 не ответила: возможно, она занята или закрывается. Запустите %1 снова через минуту.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Dashboard завершился до того, как база данных была заменена файлом %1: используется база данных, которая была до восстановления. Восстановите файл ещё раз, чтобы использовать его.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Dashboard завершился до того, как резервная копия базы данных была сохранена в %1: создайте её ещё раз.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Job Manager нельзя открыть во время восстановления базы данных. Он откроется после перезапуска программы.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Другая программа обслуживает соединение %1 программы Dashboard. Задания из драйвера принтера и Job Manager могут не доходить до Dashboard, пока это так. Закройте эту программу; Dashboard займёт соединение, как только оно освободится.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Dashboard не может открыть своё соединение %1: %2. Задания из драйвера принтера и Job Manager не могут дойти до Dashboard, пока это не удастся; попытки продолжаются.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Последние изменения</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>Недавно мы внесли важные изменения!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>Изменилось значение обдува по умолчанию:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>У новых процессов гравировки обдув по умолчанию выключен, у новых векторных процессов — включён.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Это касается только систем %1. Остальные системы не затронуты, и обдув у них, если он есть, по умолчанию всегда выключен.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Раньше у систем %1 обдув по умолчанию был включён для всех процессов.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Переместить опорную точку</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Изменить размер выделения</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Повернуть выделение</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Сохранить как</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Введите имя.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Станок</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Нет лазерных систем</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Папка</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Нет папок</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Нужна хотя бы одна папка для выбора.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Выберите допустимую папку для сохранения.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Подпапка</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Нет подпапок</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Нужна хотя бы одна подпапка для выбора.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Выберите допустимую подпапку для сохранения.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Отменить поиск</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>Стандартный</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Создано</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Последняя печать</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>По алфавиту</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Код ошибки</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Текст ошибки</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Ошибка подключения</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Произошла ошибка связи с гравером.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Переместить узел</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Штриховка %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>Сетка имеет размер %1 x %2 дюймов; стол станка — %3 x %4 дюймов.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>Сетка имеет размер %1 x %2 %3; стол станка — %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Генератор заданий</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Быстрое создание тестовой сетки</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Малый</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Средний</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Большой</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Штриховка</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Вектор</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Скорость</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Мощность</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Частота</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Волна</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Толщина</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Разрешение</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Дизеринг</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Шаг</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Угол</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>град.</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Проходы</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>Создано X: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>Создано X: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Папка</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Подпапка</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Свойства сетки</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Размер элемента</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Столбцы</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Строки</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Автофокус</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Положение вывода</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Центр</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Слева вверху</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Размер поля</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Тип процесса</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Циклы</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Лазер</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>Ось X</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Мин.</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Макс.</translation>
        </message>
        <message>
            <source>Y Axis</source>
            <translation>Ось Y</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Оттенки серого</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Векторная сетка</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Однонаправленный</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Тип штриховки</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Развёртка</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S-развёртка</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>В одном направлении</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Контур</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorWorker</name>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Тестовую сетку пока не удаётся создать: системе не хватает ресурсов. Она будет создана, как только это станет возможно.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>Нет материалов для импорта.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Скорость</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>Максимальная скорость зависит от максимальной скорости поворотного устройства и диаметра закреплённого в нём изделия.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Это ограничение скорости не действует для шаблонов штриховки с нулевым углом.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Мощность</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Частота</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Волна</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>Минимальное значение</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Максимальное значение</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>Краска</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Основа</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>Пустая подпапка</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Нажмите здесь, чтобы добавить в библиотеку собственный элемент.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Нажмите здесь, чтобы быстро добавить элементы из папки без категории.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Нажмите, чтобы свернуть</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Нажмите, чтобы развернуть</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>Элементов: %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 вверх</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Подпапка</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 вниз</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Изменить имя: %1</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Удалить %1</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Новый элемент</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Из заданий без категории</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Принять</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>В этом задании больше %1 цветов.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Продолжить?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Продолжить?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Вкл.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Все файлы (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Выберите файл</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Выберите файл прошивки</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Кнопка</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Вкл.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Вкл.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Преобразовать элемент</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>Недопустимый адрес эл. почты</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>Не удалось проверить этот адрес эл. почты. Изменить его?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Отчёт об устранении неполадок</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Не удалось добавить заметки в пакет устранения неполадок.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>Не удалось открыть папку файла справки. Файл справки находится здесь:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Пакет для устранения неполадок пока не удаётся создать: системе не хватает ресурсов. Он будет создан, как только это станет возможно.</translation>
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
            <translation>Обнаружен сбой</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Устранение неполадок</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Создать файл справки</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Создать отчёт</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>Обнаружено, что %1 недавно аварийно завершился. Рекомендуем создать файл справки и загрузить его прямо в Talvex. Это поможет нам исправить проблему в следующих версиях.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Включить базу данных (рекомендуется)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Будут собраны все данные заданий</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Включить журналы станка из %1 (рекомендуется)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Собрать расширенные журналы из %1</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Заметки</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>Эл. почта клиента</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>Недопустимый адрес эл. почты</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Размер отчёта</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>Что сделать с созданным отчётом?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Загрузить прямо в Talvex</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>рекомендуется</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Отправить в Talvex вручную</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Создание отчёта...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Загрузка отчёта...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>Файл справки загружен. Сообщите код ниже в поддержку Talvex.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Код файла справки</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Отчёт справки Talvex создан, но не загружен в поддержку Talvex.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Отправьте этот файл справки в поддержку Talvex по эл. почте или через файлообменный сервис, чтобы решение нашлось как можно скорее.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Нажмите кнопку ниже, чтобы открыть созданный файл справки Talvex.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>Открыть %1</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Отчёт справки Talvex</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Верхняя камера</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Камера на каретке линзы</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Видео в реальном времени</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Копировать фоновое изображение</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>Л:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>П:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Принять автофокус</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>Система технического зрения работает нормально.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Режим Vuro HD+ работает.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Режим Vuro HD+ запускается.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Система технического зрения не обнаружена.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Убедитесь, что лазерная система включена.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Подключение системы технического зрения.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Подождите несколько секунд, пока система технического зрения подключается.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>В системе технического зрения есть одно или несколько сообщений об ошибках.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Если ошибка повторяется, обратитесь в поддержку Talvex.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Сброс системы технического зрения.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Настройка системы технического зрения.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Обновление системы технического зрения. Это может занять несколько минут. Не выключайте станок.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Одна или несколько камер не откалиброваны.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Выполните калибровку камер.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>К системе технического зрения сейчас подключён другой пользователь.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Ошибка системы технического зрения</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Система технического зрения</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>USB-подключение не обнаружено.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Убедитесь, что USB-кабель надёжно подключён к лазерной системе и компьютеру. Для заданий с камерой на %1 нужно USB-подключение.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>Станок занят.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Система технического зрения</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Ошибка системы технического зрения</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Переподключить</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Ошибка устранения неполадок</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Не удаётся создать пакет...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Выберите элемент</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Выберите подпапку</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Контур</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S-развёртка</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>В одном направлении</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Развёртка</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Задания без категории</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Все папки заданий</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Временные задания</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Настройки без категории</translation>
        </message>
    </context>
</TS>
