<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Atur pekerjaan</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Pilih semua pekerjaan yang akan dipindahkan dari Pekerjaan Tanpa Kategori</translation>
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
            <translation>Sistem laser baru</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kembali</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Selesai</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Berikutnya</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Tidak valid</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Tidak terpasang</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Lewati</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Sistem di jaringan Anda</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Mencari sistem di jaringan Anda</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>Tidak ada sistem laser yang ditemukan di jaringan Anda!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Pastikan mesin grafir menyala, terhubung lewat Ethernet atau USB, dan memakai firmware terbaru.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Fitur ini tidak berfungsi untuk jenis mesin grafir berikut</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Asli</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Sistem saya tidak ada di daftar</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Tambah secara manual</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Pilih seri sistem</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Pilih model</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Pilih laser %1 yang terpasang</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Masukkan informasi pencetakan</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Alamat IP</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Pilih %1 saja</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Driver cetak</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Masukkan informasi tambahan (opsional)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Nomor seri</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Ini adalah nomor seri yang terlihat di menu konfigurasi.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Ini BUKAN nomor seri yang tercetak di bagian belakang mesin.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Sistem Pexo terpasang</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Ukuran bidang</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Beri nama sistem laser ini</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>Sistem laser harus diberi nama</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>Nama sistem laser harus unik</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>Laser %1</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Gunakan %1 saja</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Lainnya</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Berhasil!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Tidak dapat terhubung ke mesin yang dipilih. Pastikan mesin menyala.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>Tidak dapat menjalankan tindakan di mesin. Firmware mesin mungkin perlu diperbarui.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>Tidak dapat mengakses file yang dipilih.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>Pekerjaan tersimpan berhasil dicadangkan.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>Konfigurasi berhasil dicadangkan.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>Pekerjaan tersimpan berhasil dipulihkan.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>Konfigurasi berhasil dipulihkan. Silakan mulai ulang sistem laser.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>Tangkapan layar berhasil disimpan.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>File yang dipilih bukan arsip cadangan atau rusak. Tidak ada yang dikirim ke mesin.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Mati</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Ketebalan</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>Plunger</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>Pemecahan masalah</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Pengaturan Talvex</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Antrean cetak</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Sistem kamera</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Kalibrasi</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Kalibrasi kamera atas</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Kalibrasi kamera lensa</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Video langsung</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Kamera atas</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Kamera kereta lensa</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Kalibrasi kamera lensa</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Kalibrasi kamera atas</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Lanjutkan</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Letakkan target kalibrasi di meja mesin dengan lingkaran hijau di sudut kiri atas, lalu tutup penutupnya.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>Kamera atas %1 akan dikalibrasi.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Tekan Lanjutkan jika sudah siap.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Mengalibrasi kamera atas...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Ini mungkin memakan waktu beberapa menit.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Letakkan selembar bahan di sudut kiri atas meja, cukup besar untuk pola 6 x 6 inci.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>Pola kalibrasi akan dikirim ke %1.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Tekan Lanjutkan untuk mengirimnya.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>Pola kalibrasi telah dikirim ke mesin. Mulai pekerjaan di mesin.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Tunggu hingga pola selesai digrafir dan biarkan bahan di tempatnya.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>Kereta bergerak ke tanda kalibrasi dan mencari pola yang digrafir...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Memulai kalibrasi...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Tanda registrasi %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Pilih tanda registrasi pada video yang sesuai dengan tanda yang disorot MERAH MUDA di pratinjau cetak.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Konfirmasi &amp; cetak</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Pastikan lapisan vektor cocok dengan potongan vektor yang diinginkan. Pencarian cepat akan menemukan lokasi tepat semua tanda registrasi untuk potongan seakurat mungkin.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Harap tunggu...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Harap tunggu selagi lokasi tepat tanda registrasi dicari...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Lanjutkan</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Langkah sebelumnya</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Pilih tanda lain</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Pulihkan ukuran pratinjau</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Perkecil pratinjau</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Merah</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Hijau</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Biru</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Merah tua</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Hijau tua</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Biru tua</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Kuning</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Sian</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>Kuning tua</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Magenta tua</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Sian tua</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Hitam</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>Abu-abu 90%</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>Abu-abu 80%</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>Abu-abu 70%</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>Abu-abu 60%</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>Abu-abu 50%</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>Abu-abu 40%</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>Abu-abu 30%</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>Abu-abu 20%</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>Abu-abu 10%</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>Merah CMYK</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>Hijau CMYK</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>Biru CMYK</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>Kuning CMYK</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>Magenta CMYK</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>Sian CMYK</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>Hitam CMYK</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>Abu-abu 90% CMYK</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>Abu-abu 80% CMYK</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>Abu-abu 70% CMYK</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>Abu-abu 60% CMYK</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>Abu-abu 50% CMYK</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>Abu-abu 40% CMYK</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>Abu-abu 30% CMYK</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>Abu-abu 20% CMYK</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>Abu-abu 10% CMYK</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Tidak valid</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Pemberitahuan mulai ulang</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>Program harus dimulai ulang agar perubahan ini berlaku.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Mulai ulang program sekarang?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>Pengaturan tidak dapat disimpan. Program lain mungkin sedang menggunakan konfigurasi; silakan coba lagi.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>Pengaturan tidak dapat disimpan. Disk mungkin penuh; kosongkan ruang lalu coba lagi.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Buat garis bantu</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>Sembunyikan %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>Tampilkan %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Buka %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Antrean cetak</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Pengaturan Talvex</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Keluar (tidak disarankan)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Pekerjaan cetak sedang diterima!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Mencetak halaman %1 dari %2</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Menghubungkan ke %1.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Tidak dapat terhubung ke alamat IP yang ditentukan: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Solusi proxy</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Pengaturan Talvex</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opsi lanjutan</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Opsi %1 mungkin perlu diaktifkan. Aktifkan opsi %1 di %2.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>Mengirim %1 KB ke %2.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Pengiriman file cetak selesai.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>Terkirim %1 KB dari %2 KB.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Terjadi kesalahan.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Kesalahan cetak</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Tidak dapat terhubung ke driver yang ditentukan: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Tidak dapat mengirim file cetak ke %1: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>Berkas cetak "%1" kosong. Tidak ada yang dikirim ke %2.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>Halaman %1 dari %2 pada cetakan "%3" tidak terkirim seluruhnya ke %4.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>Cetakan "%1" tidak terkirim seluruhnya ke %2.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>Nama %1 tidak berhasil dicari di jaringan dalam %2 detik.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>Mesin berhenti menerima data cetakan.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>Mesin tidak menjawab tepat waktu.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>Mesin menolak cetakan ini.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>Mesin memutus koneksi sebelum menerima seluruh cetakan.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>Sisi jaringan mesin telah menerima seluruh cetakan, tetapi mesin tidak mengonfirmasi bahwa ia telah membacanya: mesin tidak mengakhiri koneksi dalam %1 detik. Mesin mungkin masih mencetaknya: periksa di mesin sebelum mencetak pekerjaan lagi.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Mesin menjawab %1 saat diminta menerima pekerjaan cetak baru: mesin mungkin sedang sibuk atau belum siap. Periksa mesin, lalu cetak ulang pekerjaan ini.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Mesin menjawab %1 terhadap nama dan deskripsi pekerjaan cetak. Cetak ulang pekerjaan ini; jika ditolak lagi, mulai ulang mesin.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Mesin menjawab %1 saat diberi tahu ukuran berkas cetak (%2 KB): mesin mungkin tidak punya ruang untuknya. Hapus pekerjaan yang sudah selesai dari memori mesin, lalu cetak ulang pekerjaan ini.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Mesin menjawab %1 setelah menerima berkas cetak. Periksa mesin, lalu cetak ulang pekerjaan ini.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Mesin menjawab %1 saat menerima berkas cetak, sebelum menerima seluruhnya. Periksa mesin, lalu cetak ulang pekerjaan ini.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Catatan: Pencetakan dibatalkan. Pekerjaan ini tidak akan dikirim ke sistem laser.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Kesalahan pembuatan cetak</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Kesalahan tidak tertangani.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Jika kesalahan berlanjut, hubungi Dukungan Talvex.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Membuat data grafir.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Tidak dapat membuat data %1 untuk sistem laser ini.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Grafir</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Untuk membuat pagar, harus ada setidaknya satu proses vektor.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Berikan pagar yang valid untuk pekerjaan stempel ini.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Menghitung profil vektor.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Tidak dapat menentukan area terisi untuk arsiran.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Menentukan semua area terisi.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arsiran</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Membuat halaman %1 dari %2.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Transformasi tidak valid untuk mencetak pekerjaan ini.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Semua proses dalam pekerjaan ini mati atau kosong. Aktifkan setidaknya satu proses yang tidak kosong sebelum mencetak.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Pekerjaan stempel dan 3D tidak dapat dicetak dengan proses fiber.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Pekerjaan ini tidak muat di meja mesin. Cetak ulang di mesin yang benar atau, jika ini pekerjaan kamera, cari ulang tanda registrasi.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>Sebuah gambar di halaman %1 pekerjaan "%2" tidak dapat dibaca utuh: datanya rusak atau terpotong.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Sebagian dari pekerjaan ini berada di luar area kerja dan tidak akan dicetak secara utuh.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Memperbarui basis data</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Sembunyikan</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Memperbarui mesin...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Memperbarui tabel pekerjaan...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Memperbarui pengaturan...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Memperbarui tabel folder pengaturan...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Memperbarui tabel pengaturan...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Memperbarui pengaturan pekerjaan...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Memperbarui data pekerjaan...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Menyelesaikan data pekerjaan...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Memperbarui pengaturan arsiran...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Memperbarui pengaturan bahan...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Menghapus pengaturan bahan ganda...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Mengonversi pengaturan pekerjaan...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Mengganti nama nilai tabel...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Memperbarui folder pengaturan pekerjaan...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Memperbarui folder pekerjaan...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>Hapus %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Item</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Simpan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Cetak</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Hapus</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Kotak dialog</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Deskripsi</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Simpan sebagai</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kembali</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Berikutnya</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Cetak langsung</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Unggah</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Mesin saat ini</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Tidak ada driver yang dipilih</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>File cetak</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Tidak ada</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standar</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>Tidak ada pekerjaan di %1.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Pengaturan Talvex</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Buka %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Antrean cetak</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>Proses kosong</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Edit pengaturan</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Jarak arsir %1 mm menghasilkan terlalu banyak garis arsir untuk kisi uji (paling banyak %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>Kisi uji akan memiliki %1 sel; kisi uji boleh memiliki paling banyak %2 sel.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>Nilai %1 lebih kecil dari minimum %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>Nilai %1 lebih besar dari maksimum %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>panjang lebih kecil dari %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>panjang lebih besar dari %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>lebih kecil dari %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>lebih besar dari %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>Pengukiran tidak tersedia untuk mesin yang ditentukan: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>Dithering 3D skala abu-abu tidak tersedia untuk mesin yang ditentukan: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>Resolusi ukir yang ditentukan tidak valid: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Nilai fokus yang tidak terduga dalam suatu proses. Saat fokus otomatis aktif, semua nilai fokus proses harus diatur; saat nonaktif, tidak boleh ada yang diatur.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>Nilai minimum</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Nilai maksimum</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Format tidak valid</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Angka tidak valid</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Ekspor pengaturan pekerjaan</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Nama pengaturan</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Ekspor proses kosong</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Tidak</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ya</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>Ekspor ke bahan</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Nama pengaturan</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Unggah firmware</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Unggah</translation>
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
            <translation>Mesin saat ini</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Tidak ada driver yang dipilih</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Pastikan file hex ditujukan untuk mesin yang dipilih di atas</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Versi terdeteksi:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>Checksum tidak cocok! File rusak.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>File hex ini tidak cocok dengan mesin yang dipilih.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>File yang Anda pilih tidak dapat dibuka.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Naikkan</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Turunkan</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Hapus %1</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Folder</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Edit nama %1</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Tambah folder</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Terima</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>Membuang pekerjaan sekarang.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>File program %1 tidak ditemukan.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Jalankan %1 di folder instalasi %2.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Tidak dapat menjalankan pengurai file.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>Data pekerjaan kosong!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>Terjadi kesalahan yang tidak diketahui pada pengurai pekerjaan.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>Pengurai pekerjaan menemui kesalahan!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>Pekerjaan terlalu besar: gambarnya akan memakan lebih dari %1 MB.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>Pekerjaan melewati batas waktu konverter %1 detik dan dihentikan.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>Data cetak bukan PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>Pekerjaan tidak dapat dikonversi.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Pekerjaan disimpan dan akan diambil lagi segera setelah ada ruang untuknya.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Dokumen berakhir dengan galat setelah sebagian halamannya. Halaman yang dibuat sebelum galat disimpan; sisanya mungkin hilang.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Dokumen berakhir sebelum akhir yang dinyatakannya: dokumen terpotong di tengah jalan. Halaman yang ada di dalamnya disimpan; sisanya mungkin hilang.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Dokumen "%1" berakhir sebelum akhir yang dinyatakannya: dokumen terpotong di tengah jalan. Halaman yang ada di dalamnya disimpan; sisanya mungkin hilang.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Dokumen "%1" berakhir dengan galat setelah sebagian halamannya. Halaman yang dibuat sebelum galat disimpan; sisanya mungkin hilang.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>Dokumen meminta printer mencetak lebih dari %1 salinan sebuah halaman; sebuah pekerjaan diterima dengan paling banyak %1 salinan.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>Pekerjaan terlalu besar: menggambar salah satu halamannya akan memerlukan lebih banyak memori daripada yang boleh digunakan konversi.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>Panel kontrol K5</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>Konfigurasi mesin grafir %1</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>Tidak ada mesin grafir K5 yang terhubung lewat USB.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Nomor seri</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Alamat IP</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Netmask</translation>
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
            <translation>Penyesuaian sudut (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Kecil</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Sedang</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Besar</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>Lompat (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>Laser mati (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Laser hidup (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Tandai (ms)</translation>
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
            <translation>Konfirmasi</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Halaman ini diabaikan dan tidak akan dicetak</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Centang kotak di samping nomor halaman untuk mengaktifkan kembali halaman ini</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Simpan</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Mesin</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nama</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Folder</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subfolder</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Waktu proses</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Dibuat</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Dicetak</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Pratinjau</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Proses</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Lanjutan</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Riwayat</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Catatan</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Jepret</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Tampilan</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Gabungan</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Grafir</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Proses baru</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Pisahkan menurut</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Warna</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Garis rambut</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Gabungkan dengan</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Riwayat cetak terbaru</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Nama mesin</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Ketik catatan di sini</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Impor pengaturan pekerjaan</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Ekspor pengaturan pekerjaan</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Cetak cepat</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Hubungkan</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Putuskan</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Tanpa rata-rata pratinjau</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Pratinjau rata-rata per kelompok</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Pratinjau rata-rata bergerak</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Aktifkan eksposur otomatis adaptif</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Nonaktifkan eksposur otomatis adaptif</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Pilih semua</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Urungkan</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ulangi</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Pindahkan item ke proses</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Salin</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Potong</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Tempel</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Tempel di tempat</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplikat</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Balik horizontal</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Balik vertikal</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Hapus %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Item</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Kelompokkan item</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Pisahkan kelompok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>Gambar belum dapat dibaca: sumber daya sistem kurang. Gambar akan ditampilkan segera setelah dapat dibaca.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Pekerjaan terlalu besar: gambarnya memiliki lebih dari %1 bagian, lebih dari yang dapat dibuka Job Manager.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Sebagian gambar tidak dapat dibaca dan tidak dimasukkan ke dalam pekerjaan:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>Gambar pekerjaan tidak dapat dibaca dari basis data. Program lain mungkin telah menghapus atau mengganti berkas basis data. Tutup pekerjaan tanpa menyimpannya dan buka lagi setelah basis data kembali.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>HD+ berhenti karena pintu dibuka.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>HD+ berhenti karena meja digerakkan.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>HD+ berhenti karena pekerjaan dimulai.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>HD+ berhenti karena kereta digerakkan.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>HD+ berhenti karena ada tindakan pengguna di sistem laser.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>HD+ berhenti karena rotary terhubung.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ berhenti karena alasan yang tidak diketahui: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Kelompokkan item</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Pisahkan kelompok</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Membuat pola arsiran %1 dari %2.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Menyelesaikan pola arsiran.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Arsiran %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Tambah arsiran</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Deret sudut arsiran</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Nama</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Naikkan</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Turunkan</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Hapus %1</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arsiran</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>Gaya</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Jarak</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Sudut</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>derajat</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Lintasan</translation>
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
            <translation>Kereta akan mengikuti area yang terlihat di pratinjau untuk memberikan gambar definisi tinggi area kerja.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Nomor seri</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Teks kesalahan</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Kesalahan koneksi</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Terjadi kesalahan saat berkomunikasi dengan mesin grafir.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Nama pekerjaan</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Terakhir dicetak</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Dihapus</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Rutinitas pencarian</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Harap tunggu selagi lokasi tepat tanda registrasi dicari...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Catatan: Mesin harus terhubung lewat USB dan nomor seri harus diatur dengan benar.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Keterangan alat</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Muat item pengaturan pekerjaan</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Pilih pengaturan pustaka</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Impor</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>Tidak ada pengaturan pekerjaan untuk diimpor.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Muat item pustaka bahan</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Pilih pengaturan pustaka</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Impor</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Grafir</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arsiran</translation>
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
            <translation>Memproses pekerjaan...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Menyimpan pekerjaan...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Menerima data...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Mesin</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>Folder yang dipilih untuk pekerjaan sudah tidak ada; program lain mungkin telah menghapusnya sementara itu. Pekerjaan disimpan di antara Pekerjaan Tanpa Kategori.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>Subfolder yang dipilih untuk pekerjaan sudah tidak ada; program lain mungkin telah menghapusnya sementara itu. Pekerjaan disimpan di foldernya.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Kedua interlock terbuka</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Interlock %1 terbuka</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Pastikan penutup tertutup sepenuhnya.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>Pekerjaan "%1" memiliki perubahan yang belum disimpan.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Simpan perubahan?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Perubahan belum disimpan</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Fokus otomatis</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolusi</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Arah grafir</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Yakin ingin mengembalikan grafik dan semua proses ke keadaan semula?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Semua perubahan sebelumnya pada grafik akan hilang. Grafik akan kembali ke posisi saat pekerjaan pertama kali dikirim ke %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Konfirmasi pengembalian</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Terakhir dicetak</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Dibuat</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Waktu proses</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Belum dihitung</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Tipe pelek</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>Cekam 3 rahang</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Tidak ada</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Kustom</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Tengah-tengah</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Kiri-tengah</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Kanan-tengah</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Tengah-atas</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Tengah-bawah</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Kiri atas</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Kanan atas</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Kiri bawah</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Kanan bawah</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Jenis grafir</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standar</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Stempel</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Kisi vektor</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Salinan</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Titik pemusatan</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>Posisi X</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Posisi Y</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>Offset %1</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Nilai positif menggeser titik pemusatan ke kanan</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Nilai positif menggeser titik pemusatan ke bawah</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Komp. kecepatan</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Komp. daya</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>Rotary</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Jenis</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>Diameter rotary</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Lebar halaman</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Tinggi halaman</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Pengaturan stempel</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Bahu</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Pelebaran</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Pagar</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Vektor luar</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Area pembatas</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Margin pagar</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Pekerjaan</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Bahan</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Pengaturan pekerjaan</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Pilih subfolder</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Pilih item</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Hapus %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Naikkan %1</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Turunkan %1</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Jadikan default</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>Edit %1</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Cetak cepat</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Tambah subfolder</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Terima</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Tidak ada subfolder</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Klik di sini untuk menambah subfolder baru.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>Dari sinilah perjalanan membuat pustaka Anda sendiri dimulai!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Pilih printer</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>Pekerjaan dibatalkan.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Pembuatan file cetak selesai.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Tidak ada yang diukir atau dipotong.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Kesalahan cetak</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>Pekerjaan "%1" tidak memiliki apa pun untuk diukir atau dipotong di halamannya (apakah gambarnya berada di luar halaman?). Tidak ada yang dikirim ke mesin.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Informasi pengaturan pekerjaan</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Fokus otomatis</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Aktif</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Nonaktif</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Klik di sini, atau ekspor pengaturan dari pekerjaan, untuk mengisi subfolder ini.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Folder</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Folder</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Tidak ada pekerjaan tanpa kategori</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Cetak desain dari program favorit Anda.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Gambar yang tidak dapat dibaca: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Bagian yang bersarang lebih dari %1 tingkat</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Salinan bagian dan isian pola yang akan terlalu besar</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Semua mulai baris %1, tempat teks gambar rusak</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Penanda (kepala panah dan titik) di ujung dan sudut garis</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Huruf</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Angka</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Karakter</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Pekerjaan terhapus</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Hasil pencarian untuk %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Jika kesalahan berlanjut, hubungi Dukungan Talvex.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>Daftar pekerjaan tidak dapat dibaca seluruhnya dari basis data: mungkin ada pekerjaan yang tidak tercantum. Tidak ada pekerjaan yang dihapus; silakan coba lagi.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>Folder pekerjaan tidak dapat dibaca seluruhnya dari basis data: mungkin ada folder yang tidak tercantum dalam daftar. Tidak ada folder yang dihapus; silakan coba lagi.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>Pustaka material tidak dapat dibaca seluruhnya dari basis data: mungkin ada material dan pengaturan pekerjaan yang tidak tercantum. Tidak ada yang dihapus; silakan coba lagi.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Riwayat cetak mesin tidak dapat dibaca seluruhnya dari basis data: mungkin ada cetakan yang tidak tercantum. Tidak ada yang dihapus; silakan coba lagi.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>Daftar mesin tidak dapat dibaca seluruhnya dari basis data: mungkin ada mesin yang tidak tercantum. Tidak ada mesin yang dihapus; silakan coba lagi.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Riwayat cetak pekerjaan tidak dapat dibaca seluruhnya dari basis data: mungkin ada cetakan yang tidak tercantum. Tidak ada yang dihapus; silakan coba lagi.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 tidak dapat terhubung ke %2.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Biasanya karena %1 sedang tidak berjalan.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>Program akan keluar sekarang.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Kesalahan tautan komunikasi</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Bentuk gelombang</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Opsi lanjutan</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Pilih file</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Cadangkan dan pulihkan</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Cadangkan konfigurasi</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Pulihkan konfigurasi</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Cadangkan pekerjaan tersimpan</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Pulihkan pekerjaan tersimpan</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Utilitas</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Simpan tangkapan layar mesin</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Tidak terpasang</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Panel kontrol</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Sistem kamera</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opsi lanjutan</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Unggah firmware</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Unggah file cetak</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Nama mesin</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Jenis pencetakan</translation>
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
            <translation>Alamat IP</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Driver cetak</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Nomor seri</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Ini adalah nomor seri yang terlihat di menu konfigurasi.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Ini BUKAN nomor seri yang tercetak di bagian belakang mesin.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Seri mesin</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Jenis mesin</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Ukuran bidang</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Daya laser</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Watt</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Sistem Pexo terpasang</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Simpan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>Sistem laser memerlukan nama yang valid dan unik serta setidaknya satu laser yang valid.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>Alamat IP tidak valid: tidak ada mesin yang dapat dijangkau di sana.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>Kabel USB saat ini %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>terhubung</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>terputus</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>Periksa kabel USB dan nomor seri.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>Sistem kamera saat ini %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Periksa kabel Ethernet Pexo dan nomor seri.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Periksa kabel Ethernet atau pengaturan Wi-Fi.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Pilih printer</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>Naikkan %1</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Sistem laser</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Turunkan %1</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Tambah sistem laser</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Hapus %1</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Untuk memulai, tambahkan dulu sistem laser baru.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Mesin baru</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Mesin baru</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Kesalahan nama mesin</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>Mesin bernama '%1' sudah ada!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Ganti nama mesin ini dengan nama yang unik.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Konfirmasi penghapusan</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Yakin ingin menghapus mesin ini?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 dan semua bahan yang terkait dengan mesin ini akan dihapus permanen.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>Pustaka bahan mesin tidak dapat ditulis ke basis data. Program lain mungkin sedang menggunakan basis data; pengaturan bahan bawaan mesin tetap seperti sebelumnya.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>PEKERJAAN</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>PENGATURAN BAHAN</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>PENGATURAN PEKERJAAN</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>SISTEM LASER</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Pilih printer</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Simpan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Cetak</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Hapus</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Pemberitahuan mulai ulang</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Program akan dibuka kembali secara otomatis.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>Kisi uji tidak dapat disimpan ke basis data sebagai pekerjaan. Mungkin program lain sedang menggunakan basis data, atau disk penuh.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Jika kesalahan berlanjut, hubungi Dukungan Talvex.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>Tidak ada kisi uji yang dibuat dari pengaturan ini:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>Antrean cetak %1 berisi %2 cetakan, yang mungkin belum terkirim. Periksa apa yang sampai ke mesin dan cetak ulang sisanya.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Pekerjaan Tidak Dicetak</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>Tanda registrasi ditemukan, tetapi posisi pekerjaan pada tanda tersebut tidak dapat disimpan, sehingga pekerjaan tidak dicetak. Program lain mungkin sedang menggunakan basis data: cetak ulang pekerjaan.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Cetakan ini diminta dari %1 dan tidak diketahui apakah sudah sampai ke mesin: %2. Periksa apa yang sampai ke mesin dan cetak ulang yang lainnya.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>Grup tujuan pekerjaan telah dihapus sementara itu; tidak ada pekerjaan yang dipindahkan.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Sebuah pekerjaan yang dipilih telah dihapus sementara itu; pekerjaan itu tidak dipindahkan.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Kesalahan cetak</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>Pekerjaan "%1" tidak dicetak: mesin lain dipilih sebelum pencetakannya dapat dimulai. Pilih mesin tersebut dan cetak pekerjaan itu lagi.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>Pekerjaan "%1" tidak dicetak karena perubahannya tidak dapat disimpan ke basis data. Simpan pekerjaan lagi, lalu cetak.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Perubahan belum disimpan</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>Perubahan tidak dapat disimpan. %1 berakhir setelah perubahan disimpan atau editor ditutup tanpa perubahan tersebut.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>dan %1 lainnya, semuanya disebutkan dalam log program</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Informasi bahan</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Edit informasi</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subfolder</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nama</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Catatan</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Disediakan oleh %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Ketik catatan di sini</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Grafir</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arsiran</translation>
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
            <translation>Pesan</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Jangan tampilkan pesan ini lagi?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Klik untuk melihat opsi lanjutan</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opsi lanjutan</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Aktifkan hitung mundur</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>Hitung mundur mencegah pengguna langsung menutup kotak pesan. Dengan begitu Talvex dapat menyampaikan solusi masalah dengan jelas. Jangan nonaktifkan kecuali Anda pengguna mahir.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Pindahkan pilihan</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Deret sudut arsiran baru</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Deret arsiran %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>derajat</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Mulai</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Kenaikan</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Jumlah</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Simpan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>Kirim ke JM</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Buang</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Pekerjaan "%1" tidak dapat disimpan ke basis data; perubahan padanya tidak tersimpan.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Jika kesalahan berlanjut, hubungi Dukungan Talvex.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Kesalahan Dashboard</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>File tidak dapat dibuka untuk dibaca.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Kesalahan basis data</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>Basis data tidak dapat menambahkan item ke: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Data pekerjaan</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Pekerjaan baru</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>Pekerjaan "%1" tetap disimpan sementara dan akan dimasukkan ke basis data segera setelah basis data tersedia.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>Pekerjaan cetak "%1" tidak dapat ditulis ke disk.</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>Membuang pekerjaan sekarang.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>Pekerjaan cetak kosong: tidak berisi data cetak.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>Pekerjaan cetak "%1" kosong: tidak berisi data cetak.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>Pekerjaan disimpan dan akan diambil lagi saat mulai berikutnya.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Pekerjaan terlalu besar: gambarnya memiliki lebih dari %1 bagian, lebih dari yang dapat dibuka Job Manager.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>Pekerjaan dibatalkan di Dashboard.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Pekerjaan disimpan dan akan diambil lagi segera setelah ada ruang untuknya.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>Sistem pencetakan menyimpan pekerjaan ini dan mengirimnya lagi nanti.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>Pekerjaan cetak tidak dapat ditulis ke disk.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Sebagian gambar tidak dapat dibaca dan tidak dimasukkan ke dalam pekerjaan:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Sebagian gambar pekerjaan "%1" tidak dapat dibaca dan tidak dimasukkan ke dalamnya:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>Pekerjaan cetak tidak dapat diterima: terlalu banyak berkas yang terbuka sekaligus.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>Pekerjaan cetak "%1" tidak dapat diterima: terlalu banyak berkas yang terbuka sekaligus.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>Pekerjaan "%1" tetap disimpan sementara; berkas basis datanya telah dihapus, jadi pekerjaan akan disimpan saat dasbor dijalankan lagi.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Semua</translation>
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
            <translation>Grafir</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Gambar</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Item yang ditempel</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Pilihan</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Tempel</translation>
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
            <translation>Grafir</translation>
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
            <translation>Pekerjaan kamera hanya boleh satu halaman.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Pekerjaan kamera untuk Sorvek hanya didukung melalui %1.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Klik tombol %1 untuk menyimpan pekerjaan ke %2, lalu pekerjaan dapat dicetak dari sana.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Kirim ke JM</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Perkecil</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Perbesar</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Sesuaikan</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>Ke meja</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Tidak ada sistem laser yang dipilih.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Halaman ini diabaikan dan tidak akan dicetak</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Buka %1 dan pastikan ada setidaknya satu mesin grafir di tab %2.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>SISTEM LASER</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Jika sudah ada satu atau lebih mesin grafir, pastikan salah satunya dipilih.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Centang kotak di samping nomor halaman untuk mengaktifkan kembali halaman ini</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Buka %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Proses</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Pilihan</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Halaman:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>Cetak halaman</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Geser</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Alat pilih</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Garis bantu</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Kembalikan ke grafik asli</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Urungkan</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ulangi</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Kelompokkan item</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Pisahkan kelompok</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Balik horizontal</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Balik vertikal</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Skalakan lebar dan tinggi secara proporsional</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Skalakan lebar dan tinggi secara terpisah</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Batas</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Jeda video kamera atas.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Mulai video kamera atas.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Hubungkan ulang ke sistem visi</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>Kontrol visi %1</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Tingkatkan kontras desain</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Salin gambar latar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Lihat detail lebih banyak dengan %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Jangan tampilkan lagi</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>Diameter yang dimasukkan melebihi diameter maksimum yang diizinkan. Diameter telah dikurangi ke nilai maksimum.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Diameter</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Diameter maksimum</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Peringatan cetak</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Unggah file cetak</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Unggah</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>File cetak tidak sesuai terdeteksi</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Riwayat cetak Job Manager</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Tampilkan lebih banyak</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Antrean cetak</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Tidak ada pekerjaan dalam antrean cetak...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Kesalahan cetak</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Pekerjaan Pexo multi-halaman tidak dapat dicetak cepat.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Kesalahan tanda registrasi</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Tidak ada tanda registrasi untuk dicari.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Ada tanda registrasi di luar meja mesin atau terlalu dekat dengan tepi. Pekerjaan dibatalkan untuk mencegah mesin menabrak.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Mesin tidak kompatibel</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>Sistem laser saat ini tidak dapat mencari tanda registrasi. Pekerjaan dibatalkan untuk mencegah masalah lebih lanjut.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>Pekerjaan tidak dapat dicetak karena sudah tidak ada di basis data. Program lain mungkin telah menghapusnya sementara itu.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Jika kesalahan berlanjut, hubungi Dukungan Talvex.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>Tanda registrasi belum dapat dicari: sumber daya sistem kurang. Tanda akan dicari segera setelah pekerjaan dapat dibaca.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Kesalahan cetak</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>Pekerjaan yang akan dicetak tidak ditemukan.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>File cetak kalibrasi tidak tersedia di versi ini.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Kesalahan firmware</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>File yang Anda pilih tidak ada.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>File yang Anda pilih tidak dapat dibuka.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>File yang Anda pilih kosong.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Pembaruan firmware</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>File firmware baru sedang dikirim ke mesin.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Lihat kemajuan cetak di jendela "%1". Setelah firmware terkirim, ikuti petunjuk di mesin grafir.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Antrean cetak</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>Menunggu item lain dalam antrean.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>Gambar pekerjaan "%1" tidak dapat dibaca. Pekerjaan tidak dicetak.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>Mesin untuk mencetak pekerjaan "%1" tidak lagi disiapkan. Pekerjaan tidak dicetak.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>Pengaturan pekerjaan "%1" tidak dapat dibaca. Pekerjaan tidak dicetak.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>Mesin untuk cetakan "%1" dihapus dari daftar mesin sebelum cetakan dikirim. Cetakan tidak dikirim.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Mesin "%1" diubah ke model lain sebelum cetakan "%2" dikirim. Cetakan tidak dikirim; cetak ulang pekerjaan.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>Cetakan "%1" tidak dikirim: program berakhir sebelum gilirannya.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>Mesin untuk mencetak pola kalibrasi tidak lagi disiapkan. Pola tidak dicetak.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>Mesin untuk mengirim berkas tidak lagi disiapkan. Berkas tidak dikirim.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Ukuran bidang mesin "%1" diperkecil sebelum cetakan "%2" dikirim. Cetakan tidak dikirim; cetak ulang pekerjaan.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>Cetakan "%1" tidak dikirim: tidak ada thread yang dapat dimulai untuk mengirimnya (sumber daya sistem kurang). Cetak ulang pekerjaan.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Pencetakan tidak tercatat</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>Pekerjaan "%1" telah dikirim ke mesin "%2", tetapi pencetakan tidak tercatat dalam riwayat cetak pekerjaan maupun riwayat pekerjaan mesin. Disk mungkin penuh, atau program lain mungkin sedang menggunakan basis data.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Pekerjaan ini telah dikirim ke mesinnya, tetapi pencetakannya tidak tercatat dalam riwayat cetak pekerjaan maupun riwayat pekerjaan mesin. Disk mungkin penuh, atau program lain mungkin sedang menggunakan basis data.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Sumber laser mesin "%1" diubah sebelum cetakan "%2" dikirim. Cetakan tidak dikirim; cetak ulang pekerjaan tersebut.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Dashboard berhenti secara tak terduga saat mengirim cetakan ini. Cetakan tersebut mungkin telah sampai ke mesinnya, tetapi tidak tercatat di riwayat cetak pekerjaan maupun riwayat pekerjaan mesin. Periksa di mesin apakah cetakan tersebut sudah dicetak sebelum mencetaknya lagi:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Sebagian gambar pekerjaan "%1" tidak dapat dibaca dan tidak dimasukkan ke dalamnya:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>halaman 1 dari %1 sampai ke mesin, sisanya tidak</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>halaman 1 sampai %1 dari %2 sampai ke mesin, sisanya tidak</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>Mesin untuk cetakan "%1" dihapus dari daftar mesin saat cetakan sedang dikirim: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>Mesin "%1" diubah ke model lain saat cetakan "%2" sedang dikirim: %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>Sumber laser mesin "%1" diubah saat cetakan "%2" sedang dikirim: %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>Area kerja mesin "%1" diperkecil saat cetakan "%2" sedang dikirim: %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>Program berakhir saat cetakan "%1" sedang dikirim: %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>Program berakhir sebelum cetakan-cetakan ini mencapai mesinnya. Cetakan tersebut tidak dikirim; cetak ulang:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>halaman 1 dari %1 sampai ke mesin, sisanya tidak</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>halaman 1 sampai %1 dari %2 sampai ke mesin, sisanya tidak</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>"%1" ke %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>halaman %1 dari %2 mungkin telah sampai ke mesin; halaman sebelumnya sudah sampai, halaman sesudahnya tidak dikirim</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>Program berakhir saat cetakan ini menunggu konfirmasi dari mesinnya. Setiap mesin telah menerima seluruh cetakan dan mungkin masih mencetaknya: cetakan tidak dicatat sebagai tercetak dan tidak dikirim lagi. Periksa di mesin apakah sudah tercetak sebelum mencetaknya lagi:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Cetakan Tidak Dikonfirmasi</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Buat proses dari pilihan</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Hapus %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Proses</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Gabungkan proses</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Pindahkan item ke proses</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Pisahkan menurut warna</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Proses ini tidak dapat dipisahkan menurut warna.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Pastikan ada beberapa warna dalam proses ini.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Pisahkan menurut garis rambut</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Proses ini tidak dapat dipisahkan menurut garis rambut.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Pastikan ada objek berkontur garis rambut dan objek dengan isian atau kontur tebal.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arsiran</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Impor pengaturan pekerjaan</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Impor pengaturan bahan</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Beberapa objek yang dipilih tidak dipindahkan ke proses ini.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Proses vektor hanya memotong garis luar: objek berisi tanpa garis luar dan gambar tetap di tempatnya.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>Hapus %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Proses</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Impor pengaturan bahan</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Ekspor ke bahan</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Pisahkan menurut</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Warna</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Garis rambut</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Gabungkan dengan</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Menyelesaikan proses.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Menyiapkan proses.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Membuat data proses %1 dari %2.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Buat proses</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Edit kueri proses</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Nama proses</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Proses baru</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Masukkan nama.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Jenis proses</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Pilih objek menurut...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Pilihan</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Semua yang lain</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Hanya warna</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Hanya gambar</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Hanya garis rambut</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Hanya isian</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Warna dan garis rambut</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Warna dan isian</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Warna</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Kueri ini bertentangan dengan kueri berikut</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Informasi lebih lanjut</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Konflik kueri dapat terjadi jika kueri kurang spesifik atau memiliki komponen yang mirip dengan kueri lain.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Misalnya, jika satu kueri memilih semua objek berisi dan kueri lain memilih semua objek biru, bisa terjadi konflik karena sebagian objek biru juga berisi. Sebagai gantinya, buat kueri memilih semua objek garis rambut biru.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Warna</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Garis rambut</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Isian</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Gambar</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Pilihan</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Semua yang lain</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Semua</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Kompleks</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Tampilkan</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Grafir</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arsiran</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Mati</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>Proses kosong</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Kecepatan</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Daya</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Frek.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Menghitung waktu proses...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Waktu proses</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 arsiran</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 arsiran</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Pengaturan Talvex</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Pengaturan Talvex</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Sesuaikan program</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Simpan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Tampilan</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Basis data</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opsi lanjutan</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Tentang</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Bahasa</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Satuan panjang default</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Mengklik %1 akan menyimpan perubahan dan memulai ulang program.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Menggunakan pengaturan dari pekerjaan terakhir yang dikirim ke %1 atau dicetak dari %2.</translation>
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
            <translation>Otomatis memisahkan menurut warna setiap kali pekerjaan baru diterima.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Otomatis memisahkan menurut garis rambut setiap kali pekerjaan baru diterima.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Otomatis memisahkan menurut warna dan garis rambut setiap kali pekerjaan baru diterima.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Pengaturan pekerjaan baru</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Pengaturan sebelumnya</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Pisahkan menurut warna</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Pisahkan menurut garis rambut</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Pisahkan menurut warna dan garis rambut</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Satu atau lebih sistem laser memiliki item pengaturan pekerjaan default. Pengaturan pekerjaan ini akan diimpor otomatis sebagai pengganti metode di atas.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>Buka %1 secara otomatis</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Jika opsi ini aktif, mengklik %1 akan otomatis membuka %2.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Kirim ke JM</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Buang setelah mencetak</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Jika opsi ini aktif, mengklik %1 akan membuang pekerjaan.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Cetak</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Perluas margin otomatis</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Otomatis memperluas area cetak ke seluruh meja untuk pekerjaan baru.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Tutup setelah menyimpan</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Jika opsi ini aktif, mengklik %1 akan menutup dialog edit pekerjaan.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Tutup setelah mencetak</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Tampilkan konfirmasi saat...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Menghapus mesin</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Menghapus folder</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Menghapus subfolder</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Menghapus pekerjaan/bahan</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Kelola isi basis data</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Cadangkan basis data</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Pulihkan basis data</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Kompres basis data</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Kosongkan seluruh basis data</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Hapus semua pekerjaan</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Hapus tanpa kategori</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Hapus pekerjaan Dashboard</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Hak cipta dilindungi.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Tanggal build</translation>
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
            <translation>Solusi proxy</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Opsi ini memperbaiki masalah akibat penggunaan jaringan proxy.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Nonaktifkan kamera</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Opsi ini menonaktifkan semua fitur kamera.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Video aktif</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Opsi ini menentukan apakah video ditampilkan di dialog edit pekerjaan. Video dapat diaktifkan atau dimatikan dengan opsi %1 di dialog tersebut.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Ambang garis rambut</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>Jalur dengan ketebalan kurang dari atau sama dengan nilai ini dianggap garis rambut saat proses dipisahkan menurut garis rambut.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Inci</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Sentimeter</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Milimeter</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>Penyambungan garis</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Pisahkan ruang kosong</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Warna standar</translation>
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
            <translation>Mati</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Grafir</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arsiran</translation>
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
            <translation>Tidak terpasang</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Pengguna sudah terhubung</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Kalibrasi sedang berjalan. Tidak dapat terhubung ke sistem visi.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>Mesin diatur sebagai %1 tetapi ditemukan %2 kamera atas. Pastikan mesin dikonfigurasi dengan benar.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>Putuskan pengguna "%1" dari sistem visi?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Arsiran %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Kesalahan program</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 hanya dapat dijalankan melalui %2.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Kesalahan Dashboard</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>%1 sudah berjalan. Tutup yang sedang berjalan lalu coba lagi.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>Pekerjaan dibatalkan.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>Folder %1 tidak dapat ditulisi, sehingga %2 tidak dapat dimulai.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>Koneksi lokal %1 tidak dapat dibuat di folder %2, sehingga %1 tidak dapat dimulai.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>%1 hanya boleh membuka %2 file sekaligus, terlalu sedikit untuk dimulai. Naikkan batas ini (ulimit -n) dan mulai %1 lagi.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>Sistem deteksi crash %1 tidak dapat dimulai, sehingga %1 tidak dapat dimulai.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Job Manager tidak dapat dibuka selama database sedang dipulihkan. Job Manager akan terbuka setelah program dimulai ulang.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>Program akan keluar sekarang.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>Ketidakcocokan OpenGL</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>Driver grafis saat ini tidak mendukung OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>Driver grafis saat ini tidak mendukung OpenGL 3.0 atau lebih baru.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>Program mengalami kesalahan tak terduga</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>Log kerusakan telah dibuat</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Gunakan alat pemecahan masalah di dialog Pengaturan Program (klik ikon %1) untuk melaporkan masalah ini.</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>detak</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>Perubahan tidak dapat disimpan ke basis data. Program lain mungkin telah menghapus item tersebut sementara itu.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Jika kesalahan berlanjut, hubungi Dukungan Talvex.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>Perubahan tidak dapat disimpan ke basis data. Program lain mungkin sedang menggunakannya; silakan coba lagi.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>Perubahan tidak dapat disimpan ke basis data; silakan coba lagi.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Konfirmasi penghapusan</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Yakin ingin menghapus folder ini?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 dan semua item/subfolder di dalamnya akan dihapus permanen.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Yakin ingin menghapus subfolder ini?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 dan semua item di dalamnya akan dihapus permanen.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Yakin ingin menghapus item ini?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Konfirmasi penghapusan</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>Cetak awal</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Disimpan sebagai baru</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Mesin tidak ada</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Bahan tidak dapat diimpor: bahan tidak dapat dibaca dari basis data. Program lain mungkin telah menghapusnya sementara itu.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>Pengaturan pekerjaan tidak dapat diimpor: pengaturan tidak dapat dibaca dari basis data. Program lain mungkin telah menghapusnya sementara itu.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Bahan tidak dapat diimpor: program lain telah mengubahnya sementara itu menjadi bahan dengan jenis lain.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Pilih subfolder yang valid untuk menyimpan.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Pilih folder yang valid untuk menyimpan.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>Pengaturan pekerjaan tidak dapat diimpor: pengaturan yang tersimpan rusak atau kosong.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Material tidak dapat diimpor: pengaturan yang tersimpan rusak atau kosong.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>Pengaturan pekerjaan tidak dapat diimpor: pengaturan berikut tidak berisi nilai yang valid: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Material tidak dapat diimpor: pengaturan berikut tidak berisi nilai yang valid: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Pekerjaan tidak dapat dicetak karena data belum sepenuhnya tersimpan di basis data.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Jika kesalahan berlanjut, hubungi Dukungan Talvex.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>Pekerjaan tidak dapat disimpan ke basis data. Program lain mungkin telah menghapusnya sementara itu; perubahan masih ada di editor pekerjaan.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>Pekerjaan tidak dapat disimpan ke basis data; perubahan masih ada di editor pekerjaan.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>Gambar pekerjaan tidak dapat disimpan ke basis data. Program lain mungkin telah menghapusnya atau sedang menggunakan basis data; perubahan masih ada di editor pekerjaan.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>Pekerjaan "%1" tidak dapat disimpan ke basis data. Program lain mungkin telah menghapusnya sementara itu; perubahan padanya tidak tersimpan.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Pekerjaan "%1" tidak dapat disimpan ke basis data; perubahan padanya tidak tersimpan.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>Gambar pekerjaan "%1" tidak dapat disimpan ke basis data. Program lain mungkin telah menghapusnya atau sedang menggunakan basis data; perubahan padanya tidak tersimpan.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>Pekerjaan dipindahkan atau dihapus saat pertanyaan terbuka; tidak ada yang dihapus.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Tanpa laser</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Bentuk gelombang</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Diperluas</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>Tindakan mesin belum dapat dimulai: sumber daya sistem kurang. Tindakan dimulai segera setelah memungkinkan.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Pilihan</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Anda akan mengedit kueri proses kompleks. Hanya kueri sederhana yang dapat dibuat atau diedit.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Kueri kompleks akan ditimpa jika perubahan disimpan.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Lanjutkan?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Pengaturan Talvex</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Pemecahan masalah</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Buka %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Antrean cetak</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Cadangkan basis data</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Kompresi basis data</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Mengompres...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>Data pekerjaan sebelumnya mungkin belum tersimpan sepenuhnya di basis data.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Jika kesalahan berlanjut, hubungi Dukungan Talvex.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Pemberitahuan mulai ulang</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Menutup program sekarang.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Program akan dibuka kembali secara otomatis.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>File basis data</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Tidak ada file yang dipilih</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Simpan basis data</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Kesalahan pencadangan basis data</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>Basis data tidak dapat dicadangkan.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>Basis data dapat dikompres sebesar %1</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Kompres basis data?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Ini mungkin memakan waktu beberapa menit dan memerlukan mulai ulang program.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Kompresi basis data gagal.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Permintaan pencadangan basis data</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Cadangkan basis data ini sebelum memulihkan file basis data sebelumnya?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Membatalkan pemulihan.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Buka file basis data</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Kesalahan pemulihan basis data</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>Basis data tidak dapat dipulihkan.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>File %1 tidak ada.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Konfirmasi penghapusan</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Yakin ingin menghapus isi seluruh basis data?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Yakin ingin menghapus semua pekerjaan di basis data?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Yakin ingin menghapus semua pekerjaan dalam antrean di basis data?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Yakin ingin menghapus semua pekerjaan tanpa kategori di basis data?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>Basis data akan diperbarui. Disarankan untuk mencadangkan basis data.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Cadangkan basis data sebelum melanjutkan?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Basis data yang lebih baru terdeteksi. Untuk mencegah kerusakan, basis data yang ada akan dicadangkan dan dihapus.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Lanjutkan?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Basis data tidak kompatibel</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>Basis data utama tidak dapat dihapus.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>Basis data konfigurasi tidak dapat dihapus.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Kesalahan basis data</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Basis data tidak terbaca</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Versi basis data tidak dapat dibaca, sehingga basis data tidak dapat digunakan maupun diperbarui. Untuk mencegah kerusakan, basis data yang ada akan dicadangkan dan dihapus.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Kesalahan pembaruan basis data</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>Basis data tidak dapat diperbarui: tabelnya tidak sesuai dengan versinya. Basis data dibiarkan apa adanya.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>Basis data tidak dapat disalin sebelum pembaruan. Basis data dibiarkan apa adanya.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Salah satu langkah pembaruan gagal.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>Pembaruan basis data gagal, dan basis data tidak dapat dipulihkan (%1). Salinannya dari sebelum pembaruan adalah %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>Pembaruan basis data gagal. Basis data telah dipulihkan ke keadaan sebelum pembaruan.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>Basis data tidak dapat dikosongkan.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Job Manager tidak tertutup.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Pemulihan Basis Data</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Pekerjaan yang dicetak ke suite ini tidak ada di basis data yang dipulihkan; cetak ulang:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>Basis data telah dikosongkan, tetapi pengaturan program tidak dapat diatur ulang.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Pekerjaan yang dicetak ke suite ini ada di basis data yang dipulihkan tanpa perubahan yang dibuat sejak cadangan:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Job Manager tidak dapat dijalankan.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>Basis data sedang digunakan oleh program lain. Tutup program tersebut dan jalankan kembali dasbor. Basis data dibiarkan seperti semula.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Berkas basis data tidak dapat ditulisi, sehingga tidak dapat diperbarui. Basis data dibiarkan seperti semula.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Tidak semua pekerjaan dari basis data yang diganti dapat dibaca. Pekerjaan yang dicetak ke suite sejak pencadangan mungkin tidak ada di basis data yang dipulihkan; cetak ulang jika memang tidak ada.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Kesalahan Dashboard</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Dashboard kehabisan berkas yang dapat dibuka. Job Manager dan driver printer untuk sementara tidak dapat menjangkaunya, dan cetakan yang dikirim kepadanya menunggu. Tutup program yang tidak Anda perlukan; cetakan yang menunggu akan masuk setelah berkas kembali tersedia.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>Pembaruan basis data gagal. Basis data telah dipulihkan ke keadaannya sebelum pembaruan, tetapi pengaturan yang diubah oleh pembaruan belum dapat dikembalikan; hal itu akan dicoba lagi pada permulaan berikutnya.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>Disk yang menyimpan basis data penuh, sehingga basis data tidak dapat dibaca. Kosongkan ruang pada disk dan jalankan kembali dasbor. Basis data dibiarkan seperti semula.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Pustaka material</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>Pustaka material yang disertakan dengan program tidak dapat menggantikan pustaka yang sedang dipakai, yang tetap digunakan.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>Pustaka material yang disertakan dengan program tidak dapat dipasang: mesin yang ditambahkan sekarang tidak mendapat satu pun pengaturan materialnya.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>Instalasi program mungkin rusak: pasang ulang program.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Disk mungkin penuh: kosongkan ruang lalu mulai Dashboard lagi.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>%1 yang sudah berjalan tidak menjawab: mungkin sedang sibuk atau sedang ditutup. Jalankan %1 lagi sebentar lagi.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Dashboard berhenti sebelum basis data diganti dengan %1: basis data yang digunakan adalah yang dari sebelum pemulihan. Pulihkan file itu lagi untuk menggunakannya.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Dashboard berhenti sebelum basis data dicadangkan ke %1: cadangkan lagi.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Job Manager tidak dapat dibuka selama database sedang dipulihkan. Job Manager akan terbuka setelah program dimulai ulang.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Program lain sedang melayani koneksi %1 milik Dashboard. Cetakan dari driver printer dan Job Manager mungkin tidak sampai ke Dashboard selama hal itu berlangsung. Tutup program tersebut; Dashboard mengambil alih koneksi begitu koneksi itu bebas.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Dashboard tidak dapat membuka koneksinya %1: %2. Cetakan dari driver printer dan Job Manager tidak dapat mencapai Dashboard sampai hal itu berhasil; Dashboard terus mencoba.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Perubahan terbaru</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>Kami baru saja membuat beberapa perubahan penting!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>Nilai default air assist telah berubah:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>Proses grafir baru memiliki air assist mati secara default dan proses vektor baru menyala secara default.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Ini hanya berlaku untuk sistem %1. Sistem lain tidak terpengaruh dan selalu memiliki air assist mati secara default, jika tersedia.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Sebelumnya, air assist menyala secara default untuk semua proses pada sistem %1.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Pindahkan referensi</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Ubah ukuran pilihan</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Putar pilihan</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Simpan sebagai</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Salin</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nama</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Masukkan nama.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Mesin</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Tidak ada sistem laser</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Folder</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Tidak ada folder</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Harus ada setidaknya satu folder untuk dipilih.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Pilih folder yang valid untuk menyimpan.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subfolder</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Tidak ada subfolder</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Harus ada setidaknya satu subfolder untuk dipilih.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Pilih subfolder yang valid untuk menyimpan.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Cari</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Batalkan pencarian</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>Standar</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Dibuat</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Terakhir dicetak</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Alfabetis</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Nomor seri</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Kode kesalahan</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Teks kesalahan</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Kesalahan koneksi</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Terjadi kesalahan saat berkomunikasi dengan mesin grafir.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Pindahkan simpul</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Arsiran %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>Kisi berukuran %1 x %2 inci; meja mesin berukuran %3 x %4 inci.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>Kisi berukuran %1 x %2 %3; meja mesin berukuran %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Pembuat pekerjaan</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Pembuatan cepat kisi sampel</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Kecil</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Sedang</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Besar</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Grafir</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arsiran</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Kecepatan</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Daya</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frekuensi</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Gelombang</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Ketebalan</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolusi</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Dithering</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Jarak</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Sudut</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>derajat</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Lintasan</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>X dibuat: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>X dibuat: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Folder</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subfolder</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nama</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Properti kisi</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Ukuran elemen</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Kolom</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Baris</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Fokus otomatis</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Posisi keluaran</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Tengah</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Kiri atas</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Ukuran bidang</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Jenis proses</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Siklus</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>Sumbu X</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Maks</translation>
        </message>
        <message>
            <source>Y Axis</source>
            <translation>Sumbu Y</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Skala abu-abu</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Kisi vektor</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Satu arah</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Jenis arsiran</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Sapuan</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Sapuan S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Searah</translation>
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
            <translation>Peringatan</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Kisi uji belum dapat dibuat: sumber daya sistem kurang. Kisi dibuat segera setelah memungkinkan.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>Tidak ada bahan untuk diimpor.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Kecepatan</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>Kecepatan maksimum ditentukan oleh kecepatan maksimum rotary dan diameter benda yang dipasang padanya.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Batas kecepatan ini tidak berlaku untuk pola arsiran bersudut nol.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Daya</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frekuensi</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Gelombang</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>Nilai minimum</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Nilai maksimum</translation>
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
            <translation>Dasar</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>Subfolder kosong</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Klik di sini untuk menambah item kustom baru ke pustaka Anda.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Klik di sini untuk menambah item dengan cepat dari folder tanpa kategori.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Klik untuk meminimalkan</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Klik untuk memperluas</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 item</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Naikkan %1</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subfolder</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Turunkan %1</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Edit nama %1</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Hapus %1</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Item baru</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Dari tanpa kategori</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Buat</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Terima</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>Pekerjaan ini memiliki lebih dari %1 warna.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Lanjutkan?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Lanjutkan?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Nyala</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Mati</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Semua file (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Pilih file</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Pilih file firmware</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Tombol</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Nyala</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Mati</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Nyala</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Mati</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Transformasi item</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>Email tidak valid terdeteksi</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>Kami tidak dapat memvalidasi alamat email ini. Ingin mengubahnya?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Laporan pemecahan masalah</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Tidak dapat menambahkan catatan ke paket pemecahan masalah.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>Folder berkas bantuan tidak dapat dibuka. Berkas bantuan ada di sini:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Paket pemecahan masalah belum dapat dibuat: sumber daya sistem kurang. Paket dibuat segera setelah memungkinkan.</translation>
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
            <translation>Kerusakan terdeteksi</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Pemecahan masalah</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Buat file bantuan</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Buat laporan</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>Kami mendeteksi bahwa %1 baru saja mengalami kerusakan. Kami sarankan membuat file bantuan dan mengunggahnya langsung ke Talvex. Ini akan membantu kami memperbaiki masalah di rilis mendatang.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Sertakan basis data (disarankan)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Semua data pekerjaan akan dikumpulkan</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Sertakan log mesin dari %1 (disarankan)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Kumpulkan log lanjutan dari %1</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Catatan</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>Email pelanggan</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>Alamat email tidak valid</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Ukuran laporan</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>Apa yang ingin Anda lakukan dengan laporan yang dibuat?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Unggah langsung ke Talvex</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>disarankan</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Kirim manual ke Talvex</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Membuat laporan...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Mengunggah laporan...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>File bantuan berhasil diunggah. Berikan kode di bawah ini kepada Dukungan Talvex.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Kode file bantuan</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Laporan bantuan Talvex telah dibuat tetapi belum diunggah ke Dukungan Talvex.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Kirim file bantuan ini ke Dukungan Talvex melalui email atau layanan berbagi file agar solusi dapat diberikan secepatnya.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Klik tombol di bawah untuk melihat file bantuan Talvex yang dibuat.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>Lihat %1</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Laporan bantuan Talvex</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Kamera atas</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Kamera kereta lensa</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Video langsung</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Salin gambar latar</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>Ki:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>Ka:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Terima fokus otomatis</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>Sistem visi beroperasi dengan baik.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Mode Vuro HD+ sedang beroperasi.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Mode Vuro HD+ sedang dimulai.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Tidak ada sistem visi yang terdeteksi.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Pastikan sistem laser menyala.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Sistem visi sedang terhubung.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Tunggu beberapa detik selagi sistem visi mencoba terhubung.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Ada satu atau lebih pesan kesalahan di sistem visi.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Jika kesalahan berlanjut, hubungi Dukungan Talvex.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Mengatur ulang sistem visi.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Menyiapkan sistem visi.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Sistem visi sedang diperbarui. Ini dapat memakan waktu beberapa menit. Jangan matikan mesin Anda.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Satu atau lebih kamera belum dikalibrasi.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Lakukan kalibrasi kamera.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>Orang lain sedang terhubung ke sistem visi.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Kesalahan sistem visi</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Sistem visi</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>Tidak ada koneksi USB yang terdeteksi.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Pastikan kabel USB terpasang kuat ke sistem laser dan komputer Anda. Koneksi USB diperlukan untuk pekerjaan visi pada %1.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>Mesin sedang sibuk.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Sistem visi</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Kesalahan sistem visi</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Hubungkan ulang</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Kesalahan pemecahan masalah</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Tidak dapat membuat paket...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Pilih item</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Pilih subfolder</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Kontur</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Sapuan S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Searah</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Sapuan</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Pekerjaan tanpa kategori</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Semua folder pekerjaan</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Pekerjaan sementara</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Pengaturan tanpa kategori</translation>
        </message>
    </context>
</TS>
