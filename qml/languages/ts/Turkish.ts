<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>İşleri düzenle</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Kategorisiz İşler'den taşınacak tüm işleri seçin</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Tamam</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemDialog</name>
        <message>
            <source>New Laser System</source>
            <translation>Yeni lazer sistemi</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Bitir</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>İleri</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Geçersiz</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Kurulu değil</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Atla</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Ağınızdaki sistemler</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Ağınızdaki sistemler aranıyor</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>Ağınızda lazer sistemi bulunamadı!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Gravür makinesinin açık, Ethernet veya USB ile bağlı olduğundan ve en son yazılımı kullandığından emin olun.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Bu özellik aşağıdaki gravür makinesi türlerinde çalışmaz</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Orijinal</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Sistemim listede yok</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Elle ekle</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Sistem serisini seçin</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Modeli seçin</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Hangi %1 lazerin takılı olduğunu seçin</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Yazdırma bilgilerini girin</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP adresi</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Bunun yerine %1 seçin</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Yazıcı sürücüsü</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Ek bilgi girin (isteğe bağlı)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Seri numarası</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Yapılandırma menüsünde görünen seri numarasıdır.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Makinenin arkasında basılı seri numarası DEĞİLDİR.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexo sistemi kurulu</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Alan boyutu</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Bu lazer sistemine bir ad verin</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>Lazer sisteminin bir adı olmalıdır</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>Lazer sistemi adı benzersiz olmalıdır</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>%1 lazer</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Bunun yerine %1 kullan</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Diğer</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Başarılı!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Seçili makineye bağlanılamıyor. Makinenin açık olduğundan emin olun.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>İşlem makinede yürütülemiyor. Makinenin yazılımının güncellenmesi gerekebilir.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>Seçilen dosyaya erişilemiyor.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>Kayıtlı işler başarıyla yedeklendi.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>Yapılandırma başarıyla yedeklendi.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>Kayıtlı işler başarıyla geri yüklendi.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>Yapılandırma başarıyla geri yüklendi. Lütfen lazer sistemini yeniden başlatın.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>Ekran görüntüsü başarıyla kaydedildi.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>Seçilen dosya bir yedek arşivi değil veya hasarlı. Makineye hiçbir şey gönderilmedi.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Kalınlık</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>Pim</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>Sorun giderme</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex ayarları</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Yazdırma kuyruğu</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Kamera sistemi</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Kalibrasyon</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Üst kameraları kalibre et</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Lens kamerasını kalibre et</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Canlı görüntü</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Üst kamera</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Lens arabası kamerası</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Lens kamerası kalibrasyonu</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Üst kamera kalibrasyonu</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Devam et</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Kalibrasyon hedefini yeşil daire sol üst köşede olacak şekilde makine tablasına koyun ve kapağı kapatın.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>%1 üst kameraları kalibre edilecek.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Hazır olduğunuzda Devam et'e basın.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Üst kameralar kalibre ediliyor...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Bu birkaç dakika sürebilir.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Tablanın sol üst köşesine 6 x 6 inçlik bir desen için yeterince büyük bir malzeme koyun.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>Kalibrasyon deseni %1 cihazına gönderilecek.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Göndermek için Devam et'e basın.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>Kalibrasyon deseni makineye gönderildi. İşi makinede başlatın.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Desenin kazınmasını bekleyin ve malzemeyi yerinde bırakın.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>Araba kalibrasyon işaretlerine gidiyor ve kazınmış deseni arıyor...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Kalibrasyon başlatılıyor...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Hizalama işareti %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Görüntüde, yazdırma önizlemesinde PEMBE vurgulanan işarete karşılık gelen hizalama işaretini seçin.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Onayla ve yazdır</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Vektör kaplamanın istenen vektör kesimle örtüştüğünü doğrulayın. Hızlı bir arama, en hassas kesim için tüm hizalama işaretlerinin tam konumunu bulur.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Lütfen bekleyin...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Hizalama işaretlerinin tam konumu bulunurken lütfen bekleyin...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Devam et</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Önceki adım</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Başka işaret seç</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Önizleme boyutunu geri al</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Önizlemeyi küçült</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Kırmızı</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Yeşil</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Mavi</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Koyu kırmızı</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Koyu yeşil</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Koyu mavi</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Sarı</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Macenta</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Camgöbeği</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>Koyu sarı</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Koyu macenta</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Koyu camgöbeği</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Siyah</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>% 90 gri</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>% 80 gri</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>% 70 gri</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>% 60 gri</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>% 50 gri</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>% 40 gri</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>% 30 gri</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>% 20 gri</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>% 10 gri</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>CMYK kırmızı</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>CMYK yeşil</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>CMYK mavi</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>CMYK sarı</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>CMYK macenta</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>CMYK camgöbeği</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>CMYK siyah</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>CMYK % 90 gri</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>CMYK % 80 gri</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>CMYK % 70 gri</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>CMYK % 60 gri</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>CMYK % 50 gri</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>CMYK % 40 gri</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>CMYK % 30 gri</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>CMYK % 20 gri</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>CMYK % 10 gri</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Geçersiz</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Yeniden başlatma bildirimi</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>Bunun etkili olması için programın yeniden başlatılması gerekir.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Programı şimdi yeniden başlatmak istiyor musunuz?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>Ayar kaydedilemedi. Yapılandırmayı başka bir program kullanıyor olabilir; lütfen yeniden deneyin.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>Ayar kaydedilemedi. Disk dolu olabilir; lütfen yer açıp yeniden deneyin.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Yardımcı çizgi oluştur</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>%1 gizle</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>%1 göster</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 aç</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Yazdırma kuyruğu</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex ayarları</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Çık (önerilmez)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Bir yazdırma işi alınıyor!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Sayfa %1 / %2 yazdırılıyor</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>%1 cihazına bağlanılıyor.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Belirtilen IP adresine bağlanılamadı: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Proxy çözümü</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex ayarları</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Gelişmiş seçenekler</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>%1 seçeneğini açmak gerekebilir. %2 içinde %1 seçeneğini açın.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>%1 KB %2 cihazına gönderiliyor.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Yazdırma dosyası gönderimi tamamlandı.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>%1 KB / %2 KB gönderildi.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Bir hata oluştu.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Yazdırma hatası</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Belirtilen sürücüye bağlanılamadı: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Yazdırma dosyası %1 cihazına gönderilemedi: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>"%1" yazdırma dosyası boş. %2 adresine hiçbir şey gönderilmedi.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>"%3" baskısının %2 sayfasından %1. sayfanın tamamı %4 adresine gönderilmedi.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>"%1" baskısının tamamı %2 adresine gönderilmedi.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>%1 adı ağda %2 sn içinde çözümlenemedi.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>Makine baskı verilerini almayı durdurdu.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>Makine zamanında yanıt vermedi.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>Makine baskıyı reddetti.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>Makine, baskının tamamını almadan bağlantıyı sonlandırdı.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>Makinenin ağ tarafı baskının tamamını aldı, ancak makine onu okuduğunu onaylamadı: bağlantıyı %1 sn içinde sonlandırmadı. Baskıyı yine de yapabilir: işi yeniden yazdırmadan önce makineyi kontrol edin.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Yeni bir baskı işi alması istendiğinde %1 yanıtını verdi: meşgul ya da hazır olmayabilir. Makineyi kontrol edin, ardından işi yeniden yazdırın.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Baskı işinin adına ve açıklamasına %1 yanıtını verdi. İşi yeniden yazdırın; yine reddedilirse makineyi yeniden başlatın.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Baskı dosyasının boyutuna (%2 KB) %1 yanıtını verdi: dosya için yeri olmayabilir. Tamamlanan işleri makinenin belleğinden kaldırın, ardından işi yeniden yazdırın.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Baskı dosyasını aldıktan sonra %1 yanıtını verdi. Makineyi kontrol edin, ardından işi yeniden yazdırın.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Baskı dosyasını alırken, tamamını almadan önce %1 yanıtını verdi. Makineyi kontrol edin, ardından işi yeniden yazdırın.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Not: Yazdırma iptal edildi. Bu iş lazer sistemine gönderilmeyecek.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Yazdırma oluşturma hatası</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>İşlenmeyen hata.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Hata sürerse Talvex Destek ile iletişime geçin.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Gravür verisi oluşturuluyor.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Bu lazer sistemi için %1 verisi oluşturulamıyor.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Çit için en az bir vektör işlemi olmalıdır.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Bu damga işi için geçerli bir çit belirtin.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Vektör profili hesaplanıyor.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Tarama için dolu alanlar belirlenemiyor.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Tüm dolu alanlar belirleniyor.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tarama</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Sayfa %1 / %2 oluşturuluyor.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Bu işi yazdırmak için geçersiz dönüşüm verildi.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Bu işteki tüm işlemler kapalı veya boş. Yazdırmadan önce en az bir boş olmayan işlemi açın.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Damga ve 3D işler fiber işlemleriyle yazdırılamaz.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Bu iş makine tablasına sığmıyor. Doğru makinede yeniden yazdırın veya kameralı bir işse hizalama işaretlerini yeniden arayın.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>"%2" işinin %1. sayfasındaki bir resim tam okunamadı: verileri bozuk veya kesik.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Bu işin bazı bölümleri çalışma alanının dışında kalıyor ve tamamı yazdırılmayacak.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Veritabanı güncelleniyor</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Gizle</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Makineler güncelleniyor...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>İş tablosu güncelleniyor...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Ayarlar güncelleniyor...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Ayar klasörleri tablosu güncelleniyor...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Ayarlar tablosu güncelleniyor...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>İş ayarları güncelleniyor...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>İş verileri güncelleniyor...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>İş verileri tamamlanıyor...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Tarama ayarları güncelleniyor...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Malzeme ayarları güncelleniyor...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Yinelenen malzeme ayarları kaldırılıyor...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>İş ayarları dönüştürülüyor...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Tablo değerleri yeniden adlandırılıyor...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>İş ayarı klasörleri güncelleniyor...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>İş klasörleri güncelleniyor...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>%1 sil</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Öğe(ler)</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Yazdır</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>İletişim kutusu</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Açıklama</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Farklı kaydet</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>İleri</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Doğrudan yazdır</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Yükle</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Geçerli makine</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Sürücü seçilmedi</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>Yazdırma dosyası</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Yok</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standart</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>%1 içinde iş yok.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex ayarları</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 aç</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Yazdırma kuyruğu</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>İşlem boş</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Ayarları düzenle</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>%1 mm tarama aralığı test ızgarası için çok fazla tarama çizgisi verir (en fazla %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>Test ızgarasında %1 hücre olurdu; bir test ızgarasında en fazla %2 hücre olabilir.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>%1 değeri en küçük değer olan %2 değerinden küçük</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>%1 değeri en büyük değer olan %2 değerinden büyük</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>uzunluk %1 değerinden küçük</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>uzunluk %1 değerinden büyük</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>%1 değerinden küçük</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>%1 değerinden büyük</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>Belirtilen makinede kazıma kullanılamaz: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>Belirtilen makinede gri tonlamalı 3B renk taklidi kullanılamaz: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>Geçersiz bir kazıma çözünürlüğü belirtildi: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Bir işlemde beklenmeyen odak değeri. Otomatik odak açıkken tüm işlemlerin odak değerleri ayarlanmalıdır; kapalıyken hiçbiri ayarlanmamalıdır.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>En küçük değer</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>En büyük değer</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Geçersiz biçim</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Geçersiz sayı</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>İş ayarlarını dışa aktar</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Ayar adı</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Boş işlemleri dışa aktar</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Hayır</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Evet</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>Malzemeye aktar</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Ayar adı</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Yazılım yükle</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Yükle</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>Yazılım dosyası</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Hex dosyaları (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Geçerli makine</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Sürücü seçilmedi</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Hex dosyasının yukarıda seçili makine için olduğundan emin olun</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Algılanan sürüm:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>Sağlama toplamı uyuşmuyor! Dosya bozuk.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Bu hex dosyası seçili makineyle eşleşmiyor.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Seçtiğiniz dosya açılamıyor.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Yukarı taşı</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Aşağı taşı</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 sil</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Klasör</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>%1 adını düzenle</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Klasör ekle</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Kabul et</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>İş şimdi atılıyor.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>%1 çalıştırılabilir dosyası bulunamadı.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>%1 programını %2 kurulum klasöründe çalıştırın.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Dosya ayrıştırıcı başlatılamadı.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>İş verisi boş!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>İş ayrıştırıcıda bilinmeyen bir hata oluştu.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>İş ayrıştırıcı bir hatayla karşılaştı!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>İş çok büyük: çizimi %1 MB'tan fazla yer kaplar.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>İş, dönüştürücünün %1 saniyelik süre sınırını aştı ve durduruldu.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>Yazdırma verileri PostScript değil.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>İş dönüştürülemedi.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>İş saklanır ve onun için yer açılır açılmaz yeniden alınır.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Belge, sayfalarının bir kısmından sonra bir hatayla sona erdi. Hatadan önce oluşturulan sayfalar saklandı; geri kalanı eksik olabilir.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Belge, bildirdiği sondan önce bitiyor: yolda kesilmiş. İçerdiği sayfalar saklandı; geri kalanı eksik olabilir.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>"%1" belgesi, bildirdiği sondan önce bitiyor: yolda kesilmiş. İçerdiği sayfalar saklandı; geri kalanı eksik olabilir.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>"%1" belgesi, sayfalarının bir kısmından sonra bir hatayla sona erdi. Hatadan önce oluşturulan sayfalar saklandı; geri kalanı eksik olabilir.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>Belge yazıcıdan bir sayfanın %1 kopyasından fazlasını istiyor; bir iş en fazla %1 kopya ile kabul edilir.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>İş çok büyük: sayfalarından birini çizmek, dönüştürmenin kullanabileceğinden daha fazla bellek gerektirir.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>K5 kontrol paneli</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>%1 gravür makinesini yapılandır</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>USB ile bağlı K5 gravür makinesi yok.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Seri numarası</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP adresi</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Ağ maskesi</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Ağ geçidi</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>X kaydırma</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Y kaydırma</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Açı ayarı (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Küçük</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Orta</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Büyük</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>Atlama (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>Lazer kapalı (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Lazer açık (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>İşaretleme (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>Poligon (ms)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>Onayla</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Bu sayfa yok sayılır ve yazdırılmaz</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Bu sayfayı yeniden etkinleştirmek için sayfa numarasının yanındaki kutuyu işaretleyin</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Makine</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Klasör</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Alt klasör</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Çalışma süresi</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Oluşturulma</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Yazdırılma</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Önizleme</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>İşlemler</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Gelişmiş</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Geçmiş</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notlar</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Yakalama</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Görünüm</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Birleşik</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektör</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Yeni işlem</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Şuna göre ayır</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Renk</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>İnce çizgiler</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Şununla birleştir</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Son yazdırma geçmişi</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Makine adı</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Notları buraya yazın</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>İş ayarlarını içe aktar</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>İş ayarlarını dışa aktar</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Hızlı yazdır</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Bağlan</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Bağlantıyı kes</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Önizleme ortalaması yok</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Toplu ortalamalı önizleme</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Hareketli ortalamalı önizleme</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Uyarlamalı otomatik pozlamayı aç</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Uyarlamalı otomatik pozlamayı kapat</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Tümünü seç</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Geri al</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Yinele</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Öğeleri işleme taşı</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopyala</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Kes</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Yapıştır</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Yerinde yapıştır</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Çoğalt</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Yatay çevir</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Dikey çevir</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 sil</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Öğe(ler)</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Öğeleri grupla</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Grubu çöz</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>Çizim henüz okunamıyor: sistemin kaynakları yetersiz. Okunabildiği anda gösterilecek.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>İş çok büyük: çiziminde %1 parçadan fazlası var, Job Manager'ın açabileceğinden fazla.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Çizimin bazı bölümleri okunamadı ve işe dahil edilmedi:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>İşin çizimi veritabanından okunamadı. Başka bir program veritabanı dosyasını kaldırmış ya da değiştirmiş olabilir. İşi kaydetmeden kapatın ve veritabanı geri geldiğinde yeniden açın.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>Kapak açıldığı için HD+ durdu.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>Tabla hareket ettiği için HD+ durdu.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>Bir iş başladığı için HD+ durdu.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>Araba hareket ettiği için HD+ durdu.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>Lazer sisteminde kullanıcı müdahalesi nedeniyle HD+ durdu.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>Döner eksen bağlı olduğu için HD+ durdu.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ bilinmeyen bir nedenle durdu: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Öğeleri grupla</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Grubu çöz</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Tarama deseni %1 / %2 oluşturuluyor.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Tarama desenleri tamamlanıyor.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Tarama %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Tarama ekle</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Tarama açısı dizisi</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Yukarı taşı</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Aşağı taşı</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 sil</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tarama</translation>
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
            <translation>Aralık</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Açı</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>derece</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Geçiş sayısı</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>%1 modu</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>Araba, çalışma alanının yüksek çözünürlüklü görüntülerini sağlamak için önizlemede görünen alanı izler.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Seri numarası</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Hata metni</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Bağlantı hatası</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Bir gravür makinesiyle iletişimde hata oluştu.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>İş adı</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Son yazdırma</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Kaldırıldı</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Arama rutini</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Hizalama işaretlerinin tam konumu bulunurken lütfen bekleyin...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Not: Makine USB ile bağlı olmalı ve seri numarası doğru ayarlanmış olmalıdır.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>İpucu</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>İş ayarı öğesi yükle</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Kitaplık ayarı seç</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>İçe aktar</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>İçe aktarılacak iş ayarı yok.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Malzeme kitaplığı öğesi yükle</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Kitaplık ayarı seç</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>İçe aktar</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tarama</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektör</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>İş işleniyor...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>İş kaydediliyor...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Veri alınıyor...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Makine</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>İş için seçilen klasör artık yok; bu arada başka bir program onu kaldırmış olabilir. İş, Kategorisiz İşler arasına kaydedildi.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>İş için seçilen alt klasör artık yok; bu arada başka bir program onu kaldırmış olabilir. İş, kendi klasörüne kaydedildi.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>İki kilit de açık</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Kilit %1 açık</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Kapağın tamamen kapalı olduğundan emin olun.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>"%1" işinde kaydedilmemiş değişiklikler var.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Kaydetmek istiyor musunuz?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Kaydedilmemiş değişiklikler</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Otomatik odak</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Çözünürlük</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Gravür yönü</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Grafikleri ve tüm işlemleri özgün durumlarına döndürmek istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Grafiklerde yapılan tüm değişiklikler kaybolacak. Grafikler, iş %1 hedefine ilk gönderildiğindeki konumlarına dönecek</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Geri döndürme onayı</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Son yazdırma</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Oluşturulma</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Çalışma süresi</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Hesaplanmadı</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Jant tipi</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>3 ayaklı ayna</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Yok</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Özel</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Orta-orta</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Sol-orta</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Sağ-orta</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Orta-üst</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Orta-alt</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Sol üst</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Sağ üst</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Sol alt</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Sağ alt</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Gravür türü</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standart</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Damga</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Vektör ızgara</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Kopya</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Ortalama noktası</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>X konumu</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Y konumu</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>%1 kaydırma</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Pozitif değerler ortalama noktasını sağa kaydırır</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Pozitif değerler ortalama noktasını aşağı kaydırır</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Hız telafisi</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Güç telafisi</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>Döner eksen</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tür</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>Döner eksen çapı</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Sayfa genişliği</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Sayfa yüksekliği</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Damga ayarları</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Omuz</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Genişletme</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Çit</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Dış vektör</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Sınırlayıcı alan</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Çit kenar boşlukları</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>İş</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Malzeme</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>İş ayarları</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Bir alt klasör seçin</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Bir öğe seçin</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 sil</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 yukarı</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 aşağı</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Varsayılan yap</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>%1 düzenle</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Hızlı yazdır</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Alt klasör ekle</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Kabul et</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Alt klasör yok</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Yeni bir alt klasör eklemek için buraya tıklayın.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>Kendi kitaplığınızı oluşturma yolculuğunuz buradan başlıyor!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Bir yazıcı seçin</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>İş durduruldu.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Yazdırma dosyası oluşturma tamamlandı.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Kazınacak veya kesilecek bir şey yok.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Yazdırma hatası</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>"%1" işinin sayfalarında kazınacak veya kesilecek bir şey yok (çizimi sayfanın dışında mı?). Makineye hiçbir şey gönderilmedi.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>İş ayarı bilgileri</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Otomatik odak</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Etkin</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Devre dışı</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Bu alt klasörü doldurmak için buraya tıklayın veya bir işin ayarlarını dışa aktarın.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Klasörler</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Klasörler</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Kategorisiz iş yok</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Sevdiğiniz programdan bir tasarım yazdırın.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Okunamayan resimler: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>%1 düzeyden daha derin iç içe geçmiş bölümler</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Çok büyük olacak bölüm kopyaları ve desen dolguları</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Çizim metninin hasarlı olduğu %1. satırdan itibaren her şey</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Çizgilerin uçlarındaki ve köşelerindeki işaretçiler (ok uçları ve noktalar)</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Harf</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Rakam</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Karakter</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Silinen iş</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>%1 için arama sonuçları</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Hata sürerse Talvex Destek ile iletişime geçin.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>İş listesi veritabanından tamamen okunamadı: listede bazı işler eksik olabilir. Hiçbir iş kaldırılmadı; lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>İş klasörleri veritabanından tamamen okunamadı: listede bazı klasörler eksik olabilir. Hiçbir klasör kaldırılmadı; lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>Malzeme kitaplığı veritabanından tamamen okunamadı: kitaplıkta bazı malzemeler ve iş ayarları eksik olabilir. Hiçbir şey kaldırılmadı; lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Makinenin baskı geçmişi veritabanından tamamen okunamadı: geçmişte bazı baskılar eksik olabilir. Hiçbir şey kaldırılmadı; lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>Makine listesi veritabanından tamamen okunamadı: listede bazı makineler eksik olabilir. Hiçbir makine kaldırılmadı; lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>İşin baskı geçmişi veritabanından tamamen okunamadı: geçmişte bazı baskılar eksik olabilir. Hiçbir şey kaldırılmadı; lütfen tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1, %2 ile bağlantı kuramıyor.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Bunun nedeni genellikle %1 programının çalışmıyor olmasıdır.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>Program şimdi kapanacak.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>İletişim bağlantısı hatası</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Dalga biçimi</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Gelişmiş seçenekler</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Bir dosya seçin</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Yedekleme ve geri yükleme</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Yapılandırmayı yedekle</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Yapılandırmayı geri yükle</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Kayıtlı işleri yedekle</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Kayıtlı işleri geri yükle</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Araçlar</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Makine ekran görüntüsünü kaydet</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Kurulu değil</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Kontrol paneli</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Kamera sistemi</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Gelişmiş seçenekler</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Yazılım yükle</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Yazdırma dosyası yükle</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Makine adı</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Yazdırma türü</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Sürücü</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP adresi</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Yazıcı sürücüsü</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Seri numarası</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Yapılandırma menüsünde görünen seri numarasıdır.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Makinenin arkasında basılı seri numarası DEĞİLDİR.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Makine serisi</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Makine türü</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Alan boyutu</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Lazer gücü</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Watt</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexo sistemi kurulu</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>Lazer sistemlerinin geçerli, benzersiz bir adı ve en az bir geçerli lazeri olmalıdır.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>IP adresi geçerli değil: orada hiçbir makineye ulaşılamaz.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>USB kablosu şu anda %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>bağlı</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>bağlı değil</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>USB kablosunu ve seri numarasını kontrol edin.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>Kamera sistemi şu anda %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Pexo Ethernet kablosunu ve seri numarasını kontrol edin.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Ethernet kablosunu veya Wi-Fi ayarlarını kontrol edin.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Bir yazıcı seçin</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 yukarı</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Lazer sistemi</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 aşağı</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Lazer sistemi ekle</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 sil</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Başlamak için önce yeni bir lazer sistemi eklemeniz gerekir.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Yeni makine</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Yeni makine</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Makine adı hatası</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>'%1' adlı bir makine zaten var!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Lütfen bu makineye benzersiz bir ad verin.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Silme onayı</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Bu makineyi silmek istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 ve bu makineye ait tüm malzemeler kalıcı olarak silinecek.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>Makinenin malzeme kitaplığı veritabanına yazılamadı. Veritabanını başka bir program kullanıyor olabilir; makinenin sağlanan malzeme ayarları önceki gibi duruyor.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>İŞLER</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>MALZEME AYARLARI</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>İŞ AYARLARI</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>LAZER SİSTEMİ</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Bir yazıcı seçin</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Yazdır</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Yeniden başlatma bildirimi</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Program otomatik olarak yeniden açılacak.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>Test ızgarası veritabanına iş olarak kaydedilemedi. Veritabanını başka bir program kullanıyor olabilir veya disk dolu olabilir.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Hata sürerse Talvex Destek ile iletişime geçin.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>Bu ayarlarla test ızgarası oluşturulmadı:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>%1 yazdırma kuyruğunda %2 baskı vardı ve gönderilmemiş olabilirler. Makineye neyin ulaştığını kontrol edin ve diğerlerini yeniden yazdırın.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>İş Yazdırılmadı</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>Kayıt işaretleri bulundu, ancak işin bunlar üzerindeki konumu kaydedilemediği için iş yazdırılmadı. Veritabanını başka bir program kullanıyor olabilir: işi yeniden yazdırın.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Bu baskılar %1 uygulamasından istendi ve makineye ulaşıp ulaşmadıkları bilinmiyor: %2. Makineye neyin ulaştığını kontrol edin ve diğerlerini yeniden yazdırın.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>İşlerin gideceği grup bu arada kaldırıldı; hiçbir iş taşınmadı.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Seçilen bir iş bu arada kaldırıldı; taşınmadı.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Yazdırma hatası</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>"%1" işi yazdırılmadı: yazdırma başlamadan önce başka bir makine seçildi. Makineyi seçin ve işi yeniden yazdırın.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>"%1" işi yazdırılmadı çünkü değişiklikleri veritabanına kaydedilemedi. İşi yeniden kaydedin, sonra yazdırın.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Kaydedilmemiş değişiklikler</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>Değişiklikler kaydedilemedi. %1, değişiklikler kaydedildiğinde veya düzenleyici onlarsız kapatıldığında sona erer.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>ve %1 tane daha, tümü program günlüğünde adlandırıldı</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Malzeme bilgileri</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Bilgileri düzenle</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Alt klasör</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notlar</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Sağlayan: %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Notları buraya yazın</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tarama</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektör</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>Mesaj</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Bu mesaj bir daha gösterilmesin mi?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Gelişmiş seçenekleri görmek için tıklayın</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Gelişmiş seçenekler</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Geri sayımı etkinleştir</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>Geri sayım, kullanıcıların mesaj kutusunu hemen kapatmasını önler. Böylece Talvex karşılaşılabilecek sorunların çözümlerini açıkça iletebilir. İleri düzey bir kullanıcı değilseniz bunu kapatmayın.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Seçimi taşı</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Yeni tarama açısı dizisi</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Tarama dizisi %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>derece</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Başlangıç</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Artış</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Adet</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>JM'ye gönder</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>At</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>"%1" işi veritabanına kaydedilemedi; işte yapılan değişiklikler kaydedilmedi.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Hata sürerse Talvex Destek ile iletişime geçin.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard hatası</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>Dosya okumak için açılamadı.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Veritabanı hatası</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>Veritabanı öğeyi şuraya ekleyemedi: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>İş verisi</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Yeni işler</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>"%1" işi tutuluyor ve veritabanı kullanılabilir olur olmaz kaydedilecek.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>"%1" yazdırma işi diske yazılamadı.</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>İş şimdi atılıyor.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>Yazdırma işi boş: hiç yazdırma verisi içermiyor.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>"%1" yazdırma işi boş: hiç yazdırma verisi içermiyor.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>İş saklanır ve bir sonraki başlatmada yeniden alınır.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>İş çok büyük: çiziminde %1 parçadan fazlası var, Job Manager'ın açabileceğinden fazla.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>İş Dashboard'da iptal edildi.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>İş saklanır ve onun için yer açılır açılmaz yeniden alınır.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>Yazdırma sistemi işi saklar ve daha sonra yeniden gönderir.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>Yazdırma işi diske yazılamadı.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Çizimin bazı bölümleri okunamadı ve işe dahil edilmedi:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>"%1" işinin çiziminin bazı bölümleri okunamadı ve işe dahil edilmedi:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>Yazdırma işi alınamadı: aynı anda çok fazla dosya açık.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>"%1" yazdırma işi alınamadı: aynı anda çok fazla dosya açık.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>"%1" işi tutuluyor; veritabanı dosyası kaldırıldı, bu nedenle pano yeniden başlatıldığında kaydedilecek.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Her şey</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation>Vektör</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravür</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Görüntüler</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Yapıştırılan öğeler</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Seçim</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Yapıştır</translation>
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
            <translation>Gravür</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektör</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>Kameralı işler yalnızca bir sayfa içerebilir.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Sorvek için kameralı işler yalnızca %1 üzerinden desteklenir.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>İşi yazdırılabileceği %2 içine kaydetmek için %1 düğmesine tıklayın.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>JM'ye gönder</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Uzaklaştır</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Yakınlaştır</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Sığdır</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>Tablaya</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Lazer sistemi seçilmedi.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Bu sayfa yok sayılır ve yazdırılmaz</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>%1 programını açın ve %2 sekmesinde en az bir gravür makinesi olduğundan emin olun.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>LAZER SİSTEMİ</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Bir veya daha fazla gravür makinesi varsa, birinin seçili olduğundan emin olun.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Bu sayfayı yeniden etkinleştirmek için sayfa numarasının yanındaki kutuyu işaretleyin</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 aç</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>İşlemler</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Seçim</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Sayfalar:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>Sayfayı yazdır</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Düzenle</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Kaydır</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Seçim aracı</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Yardımcı çizgi</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Özgün grafiklere dön</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Geri al</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Yinele</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Öğeleri grupla</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Grubu çöz</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Yatay çevir</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Dikey çevir</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Genişlik ve yüksekliği orantılı ölçekle</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Genişlik ve yüksekliği bağımsız ölçekle</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Sınır</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Üst kamera görüntüsünü duraklat.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Üst kamera görüntüsünü başlat.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Görüntü sistemine yeniden bağlan</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>%1 görüntü kontrolleri</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Tasarım kontrastını artır</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Arka plan görüntüsünü kopyala</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>%1 ile daha fazla ayrıntı</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Bir daha gösterme</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>Girilen çap izin verilen en büyük çaptan büyük. Çap en büyük değere düşürüldü.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Çap</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>En büyük çap</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Yazdırma uyarısı</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Yazdırma dosyası yükle</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Yükle</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Uygun olmayan yazdırma dosyası algılandı</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Job Manager yazdırma geçmişi</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Daha fazla göster</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Yazdırma kuyruğu</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Yazdırılmak üzere bekleyen iş yok...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Yazdırma hatası</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Çok sayfalı bir Pexo işi hızlı yazdırılamaz.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Hizalama işareti hatası</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Aranacak hizalama işareti yok.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Bazı hizalama işaretleri makine tablasının dışında veya kenara çok yakın. Makinenin çarpmasını önlemek için iş iptal edildi.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Uyumsuz makine</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>Geçerli lazer sistemi hizalama işaretlerini arayamıyor. Başka sorunları önlemek için iş iptal edildi.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>İş artık veritabanında olmadığı için yazdırılamadı. Bu arada başka bir program onu kaldırmış olabilir.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Hata sürerse Talvex Destek ile iletişime geçin.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>Kayıt işaretleri henüz aranamıyor: sistemin kaynakları yetersiz. İş okunabildiği anda aranacak.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Yazdırma hatası</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>Yazdırılacak iş bulunamadı.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>Kalibrasyon yazdırma dosyası bu sürümde yok.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Yazılım hatası</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>Seçtiğiniz dosya yok.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Seçtiğiniz dosya açılamıyor.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>Seçtiğiniz dosya boş.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Yazılım güncellemesi</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>Yeni yazılım dosyası makineye gönderiliyor.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Yazdırma ilerlemesini "%1" penceresinde izleyin. Yazılım gönderildikten sonra gravür makinesindeki talimatları izleyin.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Yazdırma kuyruğu</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>Kuyruktaki diğer öğeler bekleniyor.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>"%1" işinin çizimi okunamadı. İş yazdırılmadı.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>"%1" işinin yazdırılacağı makine artık kurulu değil. İş yazdırılmadı.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>"%1" işinin ayarları okunamadı. İş yazdırılmadı.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>"%1" baskısının makinesi, baskı gönderilmeden önce makine listesinden kaldırıldı. Baskı gönderilmedi.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>"%1" makinesi, "%2" baskısı gönderilmeden önce başka bir modele değiştirildi. Baskı gönderilmedi; işi yeniden yazdırın.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>"%1" baskısı gönderilmedi: program, sırası gelmeden sona erdi.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>Kalibrasyon deseninin yazdırılacağı makine artık kurulu değil. Desen yazdırılmadı.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>Dosyanın gönderileceği makine artık kurulu değil. Dosya gönderilmedi.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>"%2" baskısı gönderilmeden önce "%1" makinesinin alan boyutu küçültüldü. Baskı gönderilmedi; işi yeniden yazdırın.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>"%1" baskısı gönderilmedi: göndermek için bir iş parçacığı başlatılamadı (sistemin kaynakları yetersiz). İşi yeniden yazdırın.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Yazdırma kaydedilmedi</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>"%1" işi "%2" makinesine gönderildi, ancak yazdırma işin yazdırma geçmişine ve makinenin iş geçmişine kaydedilmedi. Disk dolu olabilir ya da veritabanını başka bir program kullanıyor olabilir.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Bu işler makinelerine gönderildi, ancak yazdırmalar işlerin yazdırma geçmişlerine ve makinelerin iş geçmişlerine kaydedilmedi. Disk dolu olabilir ya da veritabanını başka bir program kullanıyor olabilir.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>"%2" baskısı gönderilmeden önce "%1" makinesinin lazer kaynağı değiştirildi. Baskı gönderilmedi; işi yeniden yazdırın.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Dashboard bu baskıları gönderirken beklenmedik şekilde kapandı. Baskılar makinelerine ulaşmış olabilir, ancak işlerin baskı geçmişlerine ve makinelerin iş geçmişlerine kaydedilmedi. Yeniden yazdırmadan önce makinelerde yazdırılıp yazdırılmadıklarını kontrol edin:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>"%1" işinin çiziminin bazı bölümleri okunamadı ve işe dahil edilmedi:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>%1 sayfanın 1. sayfası makineye ulaştı, geri kalanı ulaşmadı</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>%2 sayfanın 1. ile %1. sayfaları makineye ulaştı, geri kalanı ulaşmadı</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>"%1" baskısının makinesi, baskı gönderilirken makine listesinden kaldırıldı: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>"%1" makinesi, "%2" baskısı gönderilirken başka bir modele değiştirildi: %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>"%1" makinesinin lazer kaynağı, "%2" baskısı gönderilirken değiştirildi: %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>"%1" makinesinin çalışma alanı, "%2" baskısı gönderilirken küçültüldü: %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>Program, "%1" baskısı gönderilirken sona erdi: %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>Program, bu baskılar makinelerine ulaşmadan önce sona erdi. Gönderilmediler; onları yeniden yazdırın:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>%1 sayfanın 1. sayfası makineye ulaştı, geri kalanı ulaşmadı</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>%2 sayfanın 1. ile %1. sayfaları makineye ulaştı, geri kalanı ulaşmadı</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>"%1" → %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>%2 sayfadan %1. sayfa makineye ulaşmış olabilir; önceki sayfalar ulaştı, sonraki sayfalar gönderilmedi</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>Program, bu baskılar makinelerinin onayını beklerken sona erdi. Her makine baskının tamamını almıştı ve hâlâ basabilir: baskı basılmış olarak kaydedilmedi ve yeniden gönderilmeyecek. Yeniden basmadan önce basılıp basılmadığını makinede kontrol edin:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Baskı Onaylanmadı</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Seçimden işlem oluştur</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 sil</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>İşlem</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>İşlemleri birleştir</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Öğeleri işleme taşı</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Renge göre ayır</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Bu işlem renge göre ayrılamıyor.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Bu işlemde birden çok renk olduğunu kontrol edin.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>İnce çizgilere göre ayır</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Bu işlem ince çizgilere göre ayrılamıyor.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>İnce çizgi konturlu nesnelerle dolgulu veya kalın konturlu nesneler olduğunu kontrol edin.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tarama</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>İş ayarlarını içe aktar</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Malzeme ayarlarını içe aktar</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Seçilen nesnelerin bazıları bu işleme taşınmadı.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Vektör işlemi yalnızca dış hatları keser: dış hattı olmayan dolgulu nesneler ve görüntüler oldukları yerde kalır.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>%1 sil</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>İşlem</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Malzeme ayarlarını içe aktar</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Malzemeye aktar</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Şuna göre ayır</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Renk</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>İnce çizgiler</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Şununla birleştir</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>İşlemler tamamlanıyor.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>İşlemler hazırlanıyor.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>İşlem verisi %1 / %2 oluşturuluyor.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>İşlem oluştur</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>İşlem sorgusunu düzenle</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>İşlem adı</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Yeni işlem</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Lütfen bir ad girin.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>İşlem türü</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Nesneleri şuna göre seç...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Seçim</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Geri kalan her şey</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Yalnızca renk</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Yalnızca görüntüler</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Yalnızca ince çizgiler</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Yalnızca dolgular</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Renk ve ince çizgiler</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Renk ve dolgular</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Renk</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Bu sorgu aşağıdaki sorguyla çakışıyor</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Daha fazla bilgi</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Sorgular yeterince belirli olmadığında veya başka bir sorguya benzer bileşenler içerdiğinde çakışma olabilir.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Örneğin bir sorgu tüm dolgulu nesneleri, diğeri tüm mavi nesneleri seçerse, bazı mavi nesneler de dolgulu olabileceğinden çakışma olabilir. Bunun yerine sorgunun tüm mavi ince çizgili nesneleri seçmesini sağlayın.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Renk</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>İnce çizgiler</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Dolgular</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Görüntüler</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Seçim</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Geri kalan her şey</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tümü</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Karmaşık</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Göster</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektör</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tarama</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>İşlem boş</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Hız</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Güç</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Frek.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Çalışma süresi hesaplanıyor...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Çalışma süresi</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 tarama</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 tarama</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex ayarları</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex ayarları</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Programı özelleştir</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Görünüm</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Uyarılar</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Veritabanı</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Gelişmiş seçenekler</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Hakkında</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Dil</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Varsayılan uzunluk birimi</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>%1 tıklandığında değişiklikler kaydedilir ve program yeniden başlatılır.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>%1 hedefine gönderilen veya %2 üzerinden yazdırılan son işin ayarlarını kullanır.</translation>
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
            <translation>Her yeni iş alındığında otomatik olarak renge göre ayırır.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Her yeni iş alındığında otomatik olarak ince çizgilere göre ayırır.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Her yeni iş alındığında otomatik olarak renge ve ince çizgilere göre ayırır.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Yeni iş ayarları</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Önceki ayarlar</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Renge göre ayır</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>İnce çizgilere göre ayır</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Renge ve ince çizgilere göre ayır</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Bir veya daha fazla lazer sisteminde varsayılan iş ayarı öğesi tanımlı. Yukarıdaki yöntem yerine bu iş ayarları otomatik olarak içe aktarılır.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>%1 otomatik aç</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Bu seçenek açıkken %1 tıklandığında %2 otomatik olarak açılır.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>JM'ye gönder</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Yazdırdıktan sonra at</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Bu seçenek açıkken %1 tıklandığında iş atılır.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Yazdır</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Kenar boşluklarını otomatik genişlet</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Yeni işlerde yazdırılabilir alanı otomatik olarak tüm tablaya genişletir.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Kaydettikten sonra kapat</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Bu seçenek açıkken %1 tıklandığında iş düzenleme penceresi kapanır.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Yazdırdıktan sonra kapat</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Şu durumlarda onay göster...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Makineler silinirken</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Klasörler silinirken</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Alt klasörler silinirken</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>İşler/malzemeler silinirken</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Veritabanı içeriğini yönet</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Veritabanını yedekle</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Veritabanını geri yükle</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Veritabanını sıkıştır</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Tüm veritabanını temizle</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Tüm işleri temizle</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Kategorisizleri temizle</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Dashboard işlerini temizle</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Tüm hakları saklıdır.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Derleme tarihi</translation>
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
            <translation>Proxy çözümü</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Bu seçenek proxy ağı kullanımından kaynaklanan sorunları giderir.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Kameraları devre dışı bırak</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Bu seçenek tüm kamera özelliklerini kapatır.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Görüntü açık</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Bu seçenek iş düzenleme pencerelerinde görüntünün gösterilip gösterilmeyeceğini belirler. Görüntü, bu pencerelerdeki %1 seçeneğiyle açılıp kapatılabilir.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>İnce çizgi eşiği</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>İşlemler ince çizgilere göre ayrılırken kalınlığı bu değere eşit veya küçük olan yollar ince çizgi sayılır.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>İnç</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Santimetre</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Milimetre</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>Çizgi birleştirme</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Boşlukları ayır</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Standart renkler</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Tamam</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_ProcessType</name>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tarama</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektör</translation>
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
            <translation>Kurulu değil</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Kullanıcı zaten bağlı</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Kalibrasyon sürüyor. Görüntü sistemine bağlanılamıyor.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>Makine %1 olarak ayarlanmış ancak %2 üst kamera bulundu. Lütfen makine yapılandırmasını kontrol edin.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>"%1" kullanıcısının görüntü sistemiyle bağlantısını kesmek istiyor musunuz?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Tarama %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Program hatası</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 yalnızca %2 üzerinden başlatılabilir.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard hatası</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>%1 zaten çalışıyor. Çalışan örneği kapatıp yeniden deneyin.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>İş durduruldu.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>%1 klasörüne yazılamıyor, bu nedenle %2 başlatılamıyor.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>%1 için yerel bağlantılar %2 klasöründe oluşturulamıyor, bu nedenle %1 başlatılamıyor.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>%1 aynı anda yalnızca %2 dosya açabilir; bu, başlatmak için çok az. Bu sınırı (ulimit -n) yükseltin ve %1 uygulamasını yeniden başlatın.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>%1 çökme algılama sistemi başlamıyor, bu nedenle %1 başlatılamıyor.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Veritabanı geri yüklenirken Job Manager açılamaz. Program yeniden başlatıldığında açılacaktır.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>Program şimdi kapanacak.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>OpenGL uyumsuzluğu</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>Geçerli grafik sürücüsü OpenGL desteklemiyor.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>Geçerli grafik sürücüsü OpenGL 3.0 veya üstünü desteklemiyor.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>Program beklenmeyen bir hatayla karşılaştı</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>Bir çökme günlüğü oluşturuldu</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Bu sorunu bildirmek için Program Ayarları penceresindeki sorun giderme araçlarını kullanın (%1 simgesine tıklayarak).</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>kalp atışı</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>Değişiklikler veritabanına kaydedilemedi. Bu arada başka bir program öğeyi kaldırmış olabilir.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Hata sürerse Talvex Destek ile iletişime geçin.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>Değişiklikler veritabanına kaydedilemedi. Başka bir program veritabanını kullanıyor olabilir; lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>Değişiklikler veritabanına kaydedilemedi; lütfen tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Silme onayı</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Bu klasörü silmek istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 ve içindeki tüm öğeler/alt klasörler kalıcı olarak silinecek.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Bu alt klasörü silmek istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 ve içindeki tüm öğeler kalıcı olarak silinecek.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Bu öğeyi silmek istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Silme onayı</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>İlk yazdırma</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Yeni olarak kaydedildi</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Var olmayan makine</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Malzeme içe aktarılamadı: veritabanından okunamadı. Başka bir program bu arada onu kaldırmış olabilir.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>İş ayarları içe aktarılamadı: veritabanından okunamadı. Başka bir program bu arada onları kaldırmış olabilir.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Malzeme içe aktarılamadı: başka bir program bu arada onu başka türde bir malzemeye dönüştürdü.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Lütfen kaydetmek için geçerli bir alt klasör seçin.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Lütfen kaydetmek için geçerli bir klasör seçin.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>İş ayarları içe aktarılamadı: kayıtlı ayarları bozuk veya boş.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Malzeme içe aktarılamadı: kayıtlı ayarları bozuk veya boş.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>İş ayarları içe aktarılamadı: şu ayarlarında geçerli bir değer yok: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Malzeme içe aktarılamadı: şu ayarlarında geçerli bir değer yok: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Veriler veritabanına tam olarak kaydedilmediği için iş yazdırılamıyor.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Hata sürerse Talvex Destek ile iletişime geçin.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>İş veritabanına kaydedilemedi. Bu arada başka bir program onu kaldırmış olabilir; değişiklikler hâlâ iş düzenleyicisinde.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>İş veritabanına kaydedilemedi; değişiklikler hâlâ iş düzenleyicisinde.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>İşin çizimi veritabanına kaydedilemedi. Başka bir program onu kaldırmış veya veritabanını kullanıyor olabilir; değişiklikler hâlâ iş düzenleyicisinde.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>"%1" işi veritabanına kaydedilemedi. Bu arada başka bir program onu kaldırmış olabilir; işte yapılan değişiklikler kaydedilmedi.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>"%1" işi veritabanına kaydedilemedi; işte yapılan değişiklikler kaydedilmedi.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>"%1" işinin çizimi veritabanına kaydedilemedi. Başka bir program onu kaldırmış veya veritabanını kullanıyor olabilir; işte yapılan değişiklikler kaydedilmedi.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>Soru açıkken iş taşındı veya kaldırıldı; hiçbir şey silinmedi.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Lazer yok</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Dalga biçimi</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Genişletilmiş</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>Makine işlemi henüz başlayamıyor: sistemin kaynakları yetersiz. Mümkün olduğu anda başlayacak.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Seçim</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Karmaşık bir işlem sorgusunu düzenlemek üzeresiniz. Yalnızca basit sorgular oluşturulabilir veya düzenlenebilir.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Değişiklikler kaydedilirse karmaşık sorguların üzerine yazılır.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Devam etmek istiyor musunuz?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex ayarları</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Sorun giderme</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 aç</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Yazdırma kuyruğu</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Veritabanını yedekle</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Veritabanı sıkıştırma</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Sıkıştırılıyor...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>Önceki iş verileri veritabanına tam olarak kaydedilmemiş olabilir.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Hata sürerse Talvex Destek ile iletişime geçin.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Yeniden başlatma bildirimi</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Program şimdi kapatılıyor.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Program otomatik olarak yeniden açılacak.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>Veritabanı dosyaları</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Dosya seçilmedi</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Veritabanını kaydet</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Veritabanı yedekleme hatası</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>Veritabanı yedeklenemedi.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>Veritabanı %1 sıkıştırılabilir</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Veritabanını sıkıştırmak istiyor musunuz?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Bu birkaç dakika sürebilir ve programın yeniden başlatılmasını gerektirir.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Veritabanı sıkıştırılamadı.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Veritabanı yedekleme isteği</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Önceki bir veritabanı dosyasını geri yüklemeden önce bu veritabanını yedeklemek istiyor musunuz?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Geri yükleme iptal ediliyor.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Veritabanı dosyası aç</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Veritabanı geri yükleme hatası</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>Veritabanı geri yüklenemedi.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>%1 dosyası yok.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Silme onayı</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Tüm veritabanının içeriğini silmek istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Veritabanındaki tüm işleri silmek istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Veritabanındaki kuyruktaki tüm işleri silmek istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Veritabanındaki tüm kategorisiz işleri silmek istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>Veritabanı güncellenmek üzere. Veritabanını yedeklemeniz önerilir.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Devam etmeden önce veritabanını yedeklemek istiyor musunuz?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Daha yeni bir veritabanı algılandı. Bozulmayı önlemek için mevcut veritabanı yedeklenip kaldırılacak.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Devam etmek istiyor musunuz?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Uyumsuz veritabanı</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>Ana veritabanı silinemedi.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>Yapılandırma veritabanı silinemedi.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Veritabanı hatası</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Okunamayan veritabanı</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Veritabanının sürümü okunamıyor, bu nedenle veritabanı ne kullanılabilir ne de güncellenebilir. Bozulmayı önlemek için mevcut veritabanı yedeklenip kaldırılacak.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Veritabanı güncelleme hatası</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>Veritabanı güncellenemiyor: tabloları sürümüne uymuyor. Veritabanı olduğu gibi bırakıldı.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>Veritabanı güncellemeden önce kopyalanamadı. Veritabanı olduğu gibi bırakıldı.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Güncellemenin bir adımı başarısız oldu.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>Veritabanı güncellemesi başarısız oldu ve veritabanı geri yüklenemedi (%1). Güncelleme öncesindeki kopyası: %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>Veritabanı güncellemesi başarısız oldu. Veritabanı, güncelleme öncesindeki durumuna geri yüklendi.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>Veritabanı temizlenemedi.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Job Manager kapanmadı.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Veritabanı Geri Yükleme</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Pakete yazdırılan bu işler geri yüklenen veritabanında yok; yeniden yazdırın:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>Veritabanı temizlendi, ancak program ayarları sıfırlanamadı.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Pakete yazdırılan bu işler geri yüklenen veritabanında, yedeklemeden sonra yapılan değişiklikler olmadan bulunuyor:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Job Manager başlatılamadı.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>Veritabanı başka bir program tarafından kullanılıyor. O programı kapatın ve panoyu yeniden başlatın. Veritabanı olduğu gibi bırakıldı.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Veritabanı dosyasına yazılamıyor, bu nedenle güncellenemiyor. Veritabanı olduğu gibi bırakıldı.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Değiştirilen veritabanının tüm işleri okunamadı. Yedeklemeden bu yana pakete yazdırılan işler geri yüklenen veritabanında eksik olabilir; eksikse yeniden yazdırın.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard hatası</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Dashboard'un açık dosyaları tükendi. Job Manager ve yazıcı sürücüsü şimdilik ona ulaşamıyor ve ona gönderilen baskılar bekliyor. İhtiyacınız olmayan programları kapatın; dosyalar yeniden boşaldığında bekleyen baskılar gelir.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>Veritabanı güncellemesi başarısız oldu. Veritabanı güncellemeden önceki durumuna geri yüklendi, ancak güncellemenin değiştirdiği ayarlar henüz geri alınamadı; bu, bir sonraki başlatmada yeniden denenecek.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>Veritabanının bulunduğu disk dolu olduğundan veritabanı okunamıyor. Diskte yer açın ve panoyu yeniden başlatın. Veritabanı olduğu gibi bırakıldı.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Malzeme kitaplığı</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>Programla gelen malzeme kitaplığı kullanılan kitaplığın yerine konamadı; kullanılan kitaplık kullanılmaya devam ediyor.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>Programla gelen malzeme kitaplığı yerine konamadı: şimdi eklenen makineler onun malzeme ayarlarından hiçbirini almaz.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>Programın kurulumu bozulmuş olabilir: programı yeniden kurun.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Disk dolu olabilir: yer açın ve Dashboard'u yeniden başlatın.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>Zaten çalışan %1 yanıt vermedi: meşgul olabilir veya kapanıyor olabilir. %1 uygulamasını birazdan yeniden başlatın.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Dashboard, veritabanı %1 ile değiştirilmeden önce kapandı: kullanılan veritabanı geri yüklemeden önceki veritabanıdır. Dosyayı kullanmak için yeniden geri yükleyin.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Dashboard, veritabanı %1 konumuna yedeklenmeden önce kapandı: yeniden yedekleyin.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Veritabanı geri yüklenirken Job Manager açılamaz. Program yeniden başlatıldığında açılacaktır.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Başka bir program Dashboard'un %1 bağlantısına hizmet veriyor. Bu sürdükçe yazıcı sürücüsünden gelen baskılar ve Job Manager Dashboard'a ulaşamayabilir. O programı kapatın; bağlantı boşalır boşalmaz Dashboard onu devralır.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Dashboard %1 bağlantısını açamıyor: %2. Bunu başarana kadar yazıcı sürücüsünden gelen baskılar ve Job Manager Dashboard'a ulaşamaz; denemeye devam ediyor.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Son değişiklikler</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>Yakın zamanda önemli değişiklikler yaptık!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>Hava desteğinin varsayılan değeri değişti:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>Yeni gravür işlemlerinde hava desteği varsayılan olarak kapalı, yeni vektör işlemlerinde açıktır.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Bu yalnızca %1 sistemlerini etkiler. Diğer sistemler etkilenmez ve varsa hava desteği her zaman varsayılan olarak kapalıdır.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Önceden %1 sistemlerinde hava desteği tüm işlemler için varsayılan olarak açıktı.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Referansı taşı</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Seçimi yeniden boyutlandır</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Seçimi döndür</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Farklı kaydet</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopyala</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Lütfen bir ad girin.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Makine</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Lazer sistemi yok</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Klasör</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Klasör yok</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Seçim yapılacak en az bir klasör olmalıdır.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Lütfen kaydetmek için geçerli bir klasör seçin.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Alt klasör</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Alt klasör yok</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Seçim yapılacak en az bir alt klasör olmalıdır.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Lütfen kaydetmek için geçerli bir alt klasör seçin.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Ara</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Aramayı iptal et</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>Standart</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Oluşturulma</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Son yazdırma</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Alfabetik</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Seri numarası</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Hata kodu</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Hata metni</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Bağlantı hatası</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Bir gravür makinesiyle iletişimde hata oluştu.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Düğümü taşı</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Tarama %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>Izgara %1 x %2 inç; makinenin tablası %3 x %4 inç.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>Izgara %1 x %2 %3; makinenin tablası %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>İş oluşturucu</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Hızlı örnek ızgara oluşturma</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Küçük</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Orta</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Büyük</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tarama</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektör</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Hız</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Güç</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frekans</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Dalga</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Kalınlık</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Çözünürlük</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Titreklik (dithering)</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Aralık</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Açı</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>derece</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Geçiş sayısı</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>Oluşturulan X: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>Oluşturulan X: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Klasör</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Alt klasör</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Izgara özellikleri</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Öğe boyutu</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Sütunlar</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Satırlar</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Otomatik odak</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Çıktı konumu</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Orta</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Sol üst</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Alan boyutu</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>İşlem türü</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Döngüler</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Lazer</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>X ekseni</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>En az</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>En çok</translation>
        </message>
        <message>
            <source>Y Axis</source>
            <translation>Y ekseni</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Gri tonlama</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Vektör ızgara</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Tek yönlü</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Tarama türü</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Süpürme</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S süpürme</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Tek yön</translation>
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
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Test ızgarası henüz oluşturulamıyor: sistemin kaynakları yetersiz. Mümkün olduğu anda oluşturulacak.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>İçe aktarılacak malzeme yok.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Hız</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>En yüksek hız, döner eksenin en yüksek hızına ve içine yerleştirilen nesnenin çapına bağlıdır.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Bu hız sınırı sıfır açılı tarama desenleri için geçerli değildir.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Güç</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frekans</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Dalga</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>En küçük değer</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>En büyük değer</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>Mürekkep</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Taban</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>Boş alt klasör</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Kitaplığınıza yeni bir özel öğe eklemek için buraya tıklayın.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Kategorisiz klasöründen hızlıca öğe eklemek için buraya tıklayın.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Küçültmek için tıklayın</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Genişletmek için tıklayın</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 öğe</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 yukarı</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Alt klasör</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 aşağı</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>%1 adını düzenle</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 sil</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Yeni öğe</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Kategorisizden</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Oluştur</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Kabul et</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>Bu işte %1 renkten fazlası var.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Devam etmek istiyor musunuz?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Devam edilsin mi?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Açık</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Tüm dosyalar (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Bir dosya seçin</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Bir yazılım dosyası seçin</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Düğme</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Açık</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Açık</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Öğeyi dönüştür</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>Geçersiz e-posta algılandı</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>Bu e-posta adresi doğrulanamadı, değiştirmek ister misiniz?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Sorun giderme raporu</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Notlar sorun giderme paketine eklenemedi.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>Yardım dosyasının klasörü açılamadı. Yardım dosyası burada:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Sorun giderme paketi henüz oluşturulamıyor: sistemin kaynakları yetersiz. Mümkün olduğu anda oluşturulacak.</translation>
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
            <translation>Çökme algılandı</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Sorun giderme</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Yardım dosyası oluştur</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Rapor oluştur</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>%1 programının yakın zamanda çöktüğünü algıladık. Bir yardım dosyası oluşturup doğrudan Talvex'e yüklemenizi öneririz. Bu, sorunu gelecek sürümlerde düzeltmemize yardımcı olur.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Veritabanını ekle (önerilir)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Tüm iş verileri toplanacak</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>%1 makine günlüklerini ekle (önerilir)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>%1 gelişmiş günlüklerini topla</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notlar</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>Müşteri e-postası</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>E-posta adresi geçersiz</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Rapor boyutu</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>Oluşturulan raporla ne yapmak istiyorsunuz?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Doğrudan Talvex'e yükle</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>önerilir</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Talvex'e elle gönder</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Rapor oluşturuluyor...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Rapor yükleniyor...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>Yardım dosyası başarıyla yüklendi. Aşağıdaki kodu Talvex Destek'e iletin.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Yardım dosyası kodu</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Bir Talvex yardım raporu oluşturuldu ancak Talvex Destek'e yüklenmedi.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Mümkün olan en kısa sürede çözüm bulunabilmesi için bu yardım dosyasını e-postayla veya bir dosya paylaşım hizmetiyle Talvex Destek'e gönderin.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Oluşturulan Talvex yardım dosyasını görmek için aşağıdaki düğmeye tıklayın.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>%1 görüntüle</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Talvex yardım raporu</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Üst kamera</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Lens arabası kamerası</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Canlı görüntü</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Arka plan görüntüsünü kopyala</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>Sol:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>Sağ:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Otomatik odağı kabul et</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>Görüntü sistemi sorunsuz çalışıyor.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Vuro HD+ modu çalışıyor.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Vuro HD+ modu başlatılıyor.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Görüntü sistemi algılanmadı.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Lazer sisteminin açık olduğundan emin olun.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Görüntü sistemi bağlanıyor.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Görüntü sistemi bağlanmaya çalışırken birkaç saniye bekleyin.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Görüntü sisteminde bir veya daha fazla hata mesajı var.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Hata sürerse Talvex Destek ile iletişime geçin.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Görüntü sistemi sıfırlanıyor.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Görüntü sistemi kuruluyor.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Görüntü sistemi güncelleniyor. Bu birkaç dakika sürebilir. Lütfen makinenizi kapatmayın.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Bir veya daha fazla kamera kalibre edilmemiş.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Lütfen kamera kalibrasyonu yapın.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>Görüntü sistemine şu anda başka biri bağlı.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Görüntü sistemi hatası</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Görüntü sistemi</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>USB bağlantısı algılanmadı.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>USB kablosunun lazer sistemine ve bilgisayarınıza tam takılı olduğundan emin olun. %1 üzerinde görüntü işleri için USB bağlantısı gerekir.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>Makine meşgul.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Görüntü sistemi</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Görüntü sistemi hatası</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Yeniden bağlan</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Sorun giderme hatası</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Paket oluşturulamıyor...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Bir öğe seçin</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Bir alt klasör seçin</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Kontur</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S süpürme</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Tek yön</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Süpürme</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Kategorisiz işler</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Tüm iş klasörleri</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Geçici işler</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Kategorisiz ayarlar</translation>
        </message>
    </context>
</TS>
