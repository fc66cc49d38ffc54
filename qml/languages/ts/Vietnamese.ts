<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Sắp xếp công việc</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Chọn tất cả công việc cần chuyển khỏi Công việc chưa phân loại</translation>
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
            <translation>Hệ thống laser mới</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Quay lại</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Hoàn tất</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Tiếp</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Không hợp lệ</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Chưa lắp đặt</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Bỏ qua</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Hệ thống trong mạng của bạn</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Đang tìm hệ thống trong mạng của bạn</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>Không tìm thấy hệ thống laser nào trong mạng của bạn!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Hãy đảm bảo máy khắc đã bật, được nối qua Ethernet hoặc USB và có firmware mới nhất.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Tính năng này không dùng được cho các loại máy khắc sau</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Gốc</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Hệ thống của tôi không có trong danh sách</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Thêm thủ công</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Chọn dòng hệ thống</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Chọn kiểu máy</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Chọn laser %1 được lắp đặt</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Nhập thông tin in</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Địa chỉ IP</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Chọn %1 thay thế</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Trình điều khiển in</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Nhập thông tin bổ sung (không bắt buộc)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Số sê-ri</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Đây là số sê-ri hiển thị trong menu cấu hình.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Đây KHÔNG phải số sê-ri in ở mặt sau máy.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Đã lắp hệ thống Pexo</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Kích thước vùng</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Đặt tên cho hệ thống laser này</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>Hệ thống laser phải có tên</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>Tên hệ thống laser không được trùng</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>Laser %1</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Dùng %1 thay thế</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Khác</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Thành công!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Không thể kết nối với máy đang chọn. Hãy đảm bảo máy đã bật.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>Không thể thực hiện thao tác trên máy. Firmware của máy có thể cần cập nhật.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>Không thể truy cập tệp đã chọn.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>Đã sao lưu các công việc đã lưu.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>Đã sao lưu cấu hình.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>Đã khôi phục các công việc đã lưu.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>Đã khôi phục cấu hình. Vui lòng khởi động lại hệ thống laser.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>Đã lưu ảnh chụp màn hình.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>Tệp đã chọn không phải là tệp lưu trữ sao lưu hoặc đã bị hỏng. Không có gì được gửi đến máy.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Tắt</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Độ dày</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>Đầu dò</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>Khắc phục sự cố</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Cài đặt Talvex</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Hàng đợi in</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Hệ thống camera</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Hiệu chỉnh</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Hiệu chỉnh camera trên cao</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Hiệu chỉnh camera thấu kính</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Video trực tiếp</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Camera trên cao</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Camera trên xe thấu kính</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Hiệu chỉnh camera thấu kính</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Hiệu chỉnh camera trên cao</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Tiếp tục</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Đặt mục tiêu hiệu chỉnh lên bàn máy với vòng tròn xanh ở góc trên bên trái rồi đóng nắp.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>Các camera trên cao của %1 sẽ được hiệu chỉnh.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Nhấn Tiếp tục khi bạn sẵn sàng.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Đang hiệu chỉnh camera trên cao...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Việc này có thể mất vài phút.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Đặt một tấm vật liệu ở góc trên bên trái bàn, đủ lớn cho mẫu 6 x 6 inch.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>Mẫu hiệu chỉnh sẽ được gửi đến %1.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Nhấn Tiếp tục để gửi.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>Mẫu hiệu chỉnh đã được gửi đến máy. Hãy bắt đầu công việc trên máy.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Đợi đến khi mẫu được khắc xong và để nguyên vật liệu.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>Xe di chuyển đến các dấu hiệu chỉnh và tìm mẫu đã khắc...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Đang bắt đầu hiệu chỉnh...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Dấu định vị %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Chọn trên video dấu định vị tương ứng với dấu được tô HỒNG trong bản xem trước khi in.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Xác nhận và in</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Xác nhận lớp phủ vector khớp với đường cắt vector mong muốn. Một lượt tìm nhanh sẽ xác định vị trí chính xác của mọi dấu định vị để cắt chính xác nhất.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Vui lòng đợi...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Vui lòng đợi trong khi xác định vị trí chính xác của các dấu định vị...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Tiếp tục</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Bước trước</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Chọn dấu khác</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Khôi phục kích thước xem trước</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Thu nhỏ xem trước</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Đỏ</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Xanh lá</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Xanh dương</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Đỏ sẫm</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Xanh lá sẫm</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Xanh dương sẫm</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Vàng</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Đỏ tươi</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Lục lam</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>Vàng sẫm</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Đỏ tươi sẫm</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Lục lam sẫm</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Đen</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>Xám 90%</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>Xám 80%</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>Xám 70%</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>Xám 60%</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>Xám 50%</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>Xám 40%</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>Xám 30%</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>Xám 20%</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>Xám 10%</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>Đỏ CMYK</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>Xanh lá CMYK</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>Xanh dương CMYK</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>Vàng CMYK</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>Đỏ tươi CMYK</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>Lục lam CMYK</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>Đen CMYK</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>Xám 90% CMYK</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>Xám 80% CMYK</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>Xám 70% CMYK</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>Xám 60% CMYK</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>Xám 50% CMYK</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>Xám 40% CMYK</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>Xám 30% CMYK</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>Xám 20% CMYK</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>Xám 10% CMYK</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Không hợp lệ</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Thông báo khởi động lại</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>Cần khởi động lại chương trình để thay đổi có hiệu lực.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Bạn có muốn khởi động lại chương trình ngay không?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>Không thể lưu thiết lập. Có thể một chương trình khác đang dùng cấu hình; vui lòng thử lại.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>Không thể lưu thiết lập. Ổ đĩa có thể đã đầy; vui lòng giải phóng dung lượng rồi thử lại.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Tạo đường dựng hình</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>Ẩn %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>Hiện %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Mở %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Hàng đợi in</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Cài đặt Talvex</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Thoát (không khuyến nghị)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Đang nhận một lệnh in!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Đang in trang %1/%2</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Đang kết nối với %1.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Không thể kết nối với địa chỉ IP đã chỉ định: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Giải pháp proxy</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Cài đặt Talvex</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Tùy chọn nâng cao</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Có thể cần bật tùy chọn %1. Hãy bật tùy chọn %1 trong %2.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>Đang gửi %1 KB đến %2.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Đã gửi xong tệp in.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>Đã gửi %1 KB / %2 KB.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Đã xảy ra lỗi.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Lỗi in</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Không thể kết nối với trình điều khiển đã chỉ định: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Không thể gửi tệp in đến %1: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>Tệp in "%1" trống. Không có gì được gửi đến %2.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>Trang %1 trên %2 của bản in "%3" chưa được gửi đầy đủ tới %4.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>Bản in "%1" chưa được gửi đầy đủ tới %2.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>Không tra cứu được tên %1 trên mạng trong vòng %2 giây.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>Máy đã ngừng nhận dữ liệu của bản in.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>Máy không trả lời kịp thời.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>Máy đã từ chối bản in.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>Máy đã ngắt kết nối trước khi nhận đủ toàn bộ bản in.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>Phía mạng của máy đã nhận toàn bộ bản in, nhưng máy không xác nhận đã đọc nó: máy không kết thúc kết nối trong vòng %1 giây. Máy vẫn có thể in nó: hãy kiểm tra tại máy trước khi in lại công việc.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Máy trả lời %1 khi được yêu cầu nhận một lệnh in mới: máy có thể đang bận hoặc chưa sẵn sàng. Hãy kiểm tra máy, sau đó in lại lệnh in.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Máy trả lời %1 cho tên và mô tả của lệnh in. Hãy in lại lệnh in; nếu lại bị từ chối, hãy khởi động lại máy.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Máy trả lời %1 khi được báo kích thước tệp in (%2 KB): máy có thể không còn chỗ cho tệp. Hãy xóa các lệnh in đã xong khỏi bộ nhớ của máy, sau đó in lại lệnh in.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Máy trả lời %1 sau khi đã nhận tệp in. Hãy kiểm tra máy, sau đó in lại lệnh in.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Máy trả lời %1 trong khi đang nhận tệp in, trước khi nhận đủ. Hãy kiểm tra máy, sau đó in lại lệnh in.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Lưu ý: Lệnh in đã bị hủy. Công việc này sẽ không được gửi đến hệ thống laser.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Lỗi tạo dữ liệu in</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Lỗi chưa được xử lý.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Nếu lỗi vẫn tiếp diễn, hãy liên hệ Hỗ trợ Talvex.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Đang tạo dữ liệu khắc.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Không thể tạo dữ liệu %1 cho hệ thống laser này.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Khắc</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Để tạo hàng rào cần ít nhất một quy trình vector.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Vui lòng cung cấp hàng rào hợp lệ cho công việc con dấu này.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Đang tính biên dạng vector.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Không thể xác định các vùng tô để gạch.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Đang xác định mọi vùng tô.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Gạch</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Đang tạo trang %1/%2.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Phép biến đổi không hợp lệ để in công việc này.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Mọi quy trình trong công việc này đều tắt hoặc trống. Hãy bật ít nhất một quy trình không trống trước khi in.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Không thể in công việc con dấu và 3D cùng quy trình fiber.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Công việc này không vừa bàn máy. Hãy in lại trên đúng máy hoặc, nếu là công việc camera, hãy tìm lại các dấu định vị.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>Không thể đọc trọn vẹn một hình ảnh ở trang %1 của lệnh "%2": dữ liệu của nó bị hỏng hoặc bị cắt cụt.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Một số phần của công việc này nằm ngoài vùng làm việc và sẽ không được in đầy đủ.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Đang cập nhật cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ẩn</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Đang cập nhật máy...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Đang cập nhật bảng công việc...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Đang cập nhật cài đặt...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Đang cập nhật bảng thư mục cài đặt...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Đang cập nhật bảng cài đặt...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Đang cập nhật cài đặt công việc...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Đang cập nhật dữ liệu công việc...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Đang hoàn tất dữ liệu công việc...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Đang cập nhật cài đặt gạch...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Đang cập nhật cài đặt vật liệu...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Đang xóa cài đặt vật liệu trùng lặp...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Đang chuyển đổi cài đặt công việc...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Đang đổi tên giá trị bảng...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Đang cập nhật thư mục cài đặt công việc...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Đang cập nhật thư mục công việc...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>Xóa %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Mục</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Lưu</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>In</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Xóa</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Hộp thoại</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Mô tả</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Lưu thành</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Quay lại</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Tiếp</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>In trực tiếp</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Tải lên</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Máy hiện tại</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Chưa chọn trình điều khiển</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>Tệp in</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Không có</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Tiêu chuẩn</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>Không có công việc nào trong %1.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Cài đặt Talvex</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Mở %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Hàng đợi in</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>Quy trình trống</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Sửa cài đặt</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Khoảng cách gạch chéo %1 mm tạo ra quá nhiều đường gạch chéo cho lưới thử (tối đa %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>Lưới thử sẽ có %1 ô; một lưới thử chỉ được có tối đa %2 ô.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>Giá trị %1 nhỏ hơn mức tối thiểu %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>Giá trị %1 lớn hơn mức tối đa %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>độ dài nhỏ hơn %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>độ dài lớn hơn %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>nhỏ hơn %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>lớn hơn %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>Khắc không khả dụng cho máy đã chỉ định: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>Dithering 3D thang xám không khả dụng cho máy đã chỉ định: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>Đã chỉ định độ phân giải khắc không hợp lệ: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Giá trị lấy nét không mong đợi trong một quy trình. Khi bật lấy nét tự động, mọi giá trị lấy nét của các quy trình phải được đặt; khi tắt, không giá trị nào được đặt.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>Giá trị nhỏ nhất</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Giá trị lớn nhất</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Định dạng không hợp lệ</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Số không hợp lệ</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Xuất cài đặt công việc</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Tên cài đặt</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Xuất cả quy trình trống</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Không</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Có</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>Xuất sang vật liệu</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Tên cài đặt</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Tải lên firmware</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Tải lên</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>Tệp firmware</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Tệp hex (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Máy hiện tại</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Chưa chọn trình điều khiển</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Hãy chắc chắn tệp hex dành cho máy đã chọn ở trên</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Phiên bản phát hiện:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>Tổng kiểm không khớp! Tệp bị hỏng.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Tệp hex này không khớp với máy đã chọn.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Không thể mở tệp bạn chọn.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Lên trên</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Xuống dưới</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Xóa %1</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Thư mục</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Sửa tên %1</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Thêm thư mục</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Chấp nhận</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>Đang hủy bỏ công việc.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>Không tìm thấy tệp chạy %1.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Hãy chạy %1 trong thư mục cài đặt của %2.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Không thể khởi chạy trình phân tích tệp.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>Dữ liệu công việc trống!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>Trình phân tích công việc gặp lỗi không xác định.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>Trình phân tích công việc gặp lỗi!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>Công việc quá lớn: bản vẽ sẽ chiếm hơn %1 MB.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>Lệnh in vượt quá giới hạn thời gian %1 giây của bộ chuyển đổi và đã bị dừng.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>Dữ liệu in không phải là PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>Không thể chuyển đổi lệnh in.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Công việc được giữ lại và sẽ được nhận lại ngay khi có đủ chỗ cho nó.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Tài liệu kết thúc với lỗi sau một số trang. Các trang được tạo trước lỗi đã được giữ lại; phần còn lại có thể bị thiếu.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Tài liệu kết thúc trước phần cuối mà nó thông báo: nó đã bị cắt ngang trên đường truyền. Các trang có trong đó đã được giữ lại; phần còn lại có thể bị thiếu.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Tài liệu "%1" kết thúc trước phần cuối mà nó thông báo: nó đã bị cắt ngang trên đường truyền. Các trang có trong đó đã được giữ lại; phần còn lại có thể bị thiếu.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Tài liệu "%1" kết thúc với lỗi sau một số trang. Các trang được tạo trước lỗi đã được giữ lại; phần còn lại có thể bị thiếu.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>Tài liệu yêu cầu máy in in hơn %1 bản của một trang; một lệnh in chỉ được nhận với tối đa %1 bản.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>Công việc quá lớn: vẽ một trang của nó sẽ cần nhiều bộ nhớ hơn mức mà quá trình chuyển đổi được phép dùng.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>Bảng điều khiển K5</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>Cấu hình máy khắc %1</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>Không có máy khắc K5 nào nối qua USB.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Số sê-ri</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Địa chỉ IP</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Mặt nạ mạng</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Cổng mặc định</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>Độ lệch X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Độ lệch Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Chỉnh góc (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Nhỏ</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Vừa</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Lớn</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>Nhảy (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>Tắt laser (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Bật laser (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Đánh dấu (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>Đa giác (ms)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>Xác nhận</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Trang này bị bỏ qua và sẽ không được in</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Đánh dấu ô cạnh số trang để bật lại trang này</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Lưu</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Máy</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Tên</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Thư mục</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Thư mục con</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Thời gian chạy</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Đã tạo</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Đã in</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Xem trước</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Quy trình</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Nâng cao</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Lịch sử</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Ghi chú</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Bắt dính</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Xem</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Kết hợp</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Khắc</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Quy trình mới</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Tách theo</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Màu</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Nét mảnh</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Gộp với</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Lịch sử in gần đây</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Tên máy</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Nhập ghi chú tại đây</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Nhập cài đặt công việc</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Xuất cài đặt công việc</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>In nhanh</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Kết nối</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Ngắt kết nối</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Không lấy trung bình xem trước</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Xem trước trung bình theo lô</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Xem trước trung bình trượt</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Bật phơi sáng tự động thích ứng</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Tắt phơi sáng tự động thích ứng</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Chọn tất cả</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Hoàn tác</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Làm lại</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Chuyển mục sang quy trình</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Sao chép</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cắt</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Dán</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Dán tại chỗ</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Nhân bản</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Lật ngang</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Lật dọc</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Xóa %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Mục</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Nhóm mục</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Bỏ nhóm</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>Chưa thể đọc bản vẽ: hệ thống thiếu tài nguyên. Bản vẽ sẽ được hiển thị ngay khi có thể đọc.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Công việc quá lớn: bản vẽ có hơn %1 phần, nhiều hơn mức Job Manager có thể mở.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Không thể đọc một số phần của bản vẽ và chúng đã bị bỏ ra khỏi công việc:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>Không thể đọc bản vẽ của công việc từ cơ sở dữ liệu. Một chương trình khác có thể đã xóa hoặc thay thế tệp cơ sở dữ liệu. Hãy đóng công việc mà không lưu và mở lại khi cơ sở dữ liệu đã trở lại.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>HD+ dừng vì cửa bị mở.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>HD+ dừng vì bàn bị di chuyển.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>HD+ dừng vì một công việc bắt đầu.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>HD+ dừng vì xe bị di chuyển.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>HD+ dừng do thao tác của người dùng trên hệ thống laser.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>HD+ dừng vì có trục xoay được kết nối.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ dừng vì lý do không xác định: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Nhóm mục</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Bỏ nhóm</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Đang tạo mẫu gạch %1/%2.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Đang hoàn tất mẫu gạch.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Gạch %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Thêm gạch</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Dãy góc gạch</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Tên</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Lên trên</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Xuống dưới</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Xóa %1</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Gạch</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>Kiểu</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Khoảng cách</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Góc</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>độ</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Số lượt</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>Chế độ %1</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>Xe sẽ đi theo vùng hiển thị trong bản xem trước để cung cấp ảnh độ nét cao của vùng làm việc.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Số sê-ri</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Nội dung lỗi</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Lỗi kết nối</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Đã xảy ra lỗi khi giao tiếp với máy khắc.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Tên công việc</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>In lần cuối</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Đã xóa</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Quy trình tìm kiếm</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Vui lòng đợi trong khi xác định vị trí chính xác của các dấu định vị...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Lưu ý: Máy phải được nối qua USB và số sê-ri phải được đặt đúng.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Chú giải</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Tải mục cài đặt công việc</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Chọn cài đặt thư viện</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Nhập</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>Không có cài đặt công việc nào để nhập.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Tải mục thư viện vật liệu</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Chọn cài đặt thư viện</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Nhập</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Khắc</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Gạch</translation>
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
            <translation>Đang xử lý công việc...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Đang lưu công việc...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Đang nhận dữ liệu...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Máy</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>Thư mục đã chọn cho công việc không còn tồn tại; một chương trình khác có thể đã xóa nó trong lúc đó. Công việc đã được lưu trong Công việc chưa phân loại.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>Thư mục con đã chọn cho công việc không còn tồn tại; một chương trình khác có thể đã xóa nó trong lúc đó. Công việc đã được lưu trong thư mục của nó.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Cả hai khóa liên động đều mở</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Khóa liên động %1 mở</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Hãy đảm bảo nắp đã đóng hoàn toàn.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>Công việc "%1" có thay đổi chưa được lưu.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Bạn có muốn lưu không?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Thay đổi chưa lưu</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Lấy nét tự động</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Độ phân giải</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Hướng khắc</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Bạn có chắc muốn đưa đồ họa và mọi quy trình về trạng thái ban đầu?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Mọi thay đổi trước đó trên đồ họa sẽ mất. Đồ họa sẽ trở về vị trí khi công việc được gửi lần đầu đến %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Xác nhận hoàn nguyên</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>In lần cuối</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Đã tạo</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Thời gian chạy</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Chưa tính</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Kiểu vành</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>Mâm cặp 3 chấu</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Không có</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Tùy chỉnh</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Giữa-giữa</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Trái-giữa</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Phải-giữa</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Giữa-trên</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Giữa-dưới</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Trên-trái</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Trên-phải</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Dưới-trái</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Dưới-phải</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Kiểu khắc</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Tiêu chuẩn</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Con dấu</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Lưới vector</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Số bản</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Điểm căn giữa</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>Vị trí X</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Vị trí Y</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>Độ lệch %1</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Giá trị dương dịch điểm căn giữa sang phải</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Giá trị dương dịch điểm căn giữa xuống dưới</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Bù tốc độ</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Bù công suất</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>Trục xoay</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Loại</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>Đường kính trục xoay</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Chiều rộng trang</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Chiều cao trang</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Cài đặt con dấu</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Vai</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Mở rộng</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Hàng rào</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Vector ngoài</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Vùng bao</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Lề hàng rào</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Công việc</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Vật liệu</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Cài đặt công việc</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Chọn thư mục con</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Chọn một mục</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Xóa %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Đưa %1 lên</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Đưa %1 xuống</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Đặt làm mặc định</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>Sửa %1</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>In nhanh</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Thêm thư mục con</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Chấp nhận</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Không có thư mục con</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Nhấn vào đây để thêm thư mục con mới.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>Hành trình tạo thư viện của riêng bạn bắt đầu từ đây!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Chọn máy in</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>Công việc đã bị hủy.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Đã tạo xong tệp in.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Không có gì để khắc hoặc cắt.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Lỗi in</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>Lệnh "%1" không có gì để khắc hoặc cắt trên các trang của nó (bản vẽ có nằm ngoài trang không?). Không có gì được gửi tới máy.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Thông tin cài đặt công việc</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Lấy nét tự động</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Đã bật</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Đã tắt</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Nhấn vào đây, hoặc xuất cài đặt từ một công việc, để điền thư mục con này.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Thư mục</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Thư mục</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Không có công việc chưa phân loại</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Hãy in một thiết kế từ chương trình yêu thích của bạn.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Hình ảnh không thể đọc: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Các phần lồng sâu hơn %1 cấp</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Bản sao của các phần và phần tô mẫu sẽ quá lớn</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Mọi thứ từ dòng %1 trở đi, nơi văn bản của bản vẽ bị hỏng</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Điểm đánh dấu (đầu mũi tên và dấu chấm) ở đầu và góc của đường</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Chữ cái</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Chữ số</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Ký tự</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Công việc đã xóa</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Kết quả tìm kiếm cho %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Nếu lỗi vẫn tiếp diễn, hãy liên hệ Hỗ trợ Talvex.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>Không thể đọc toàn bộ danh sách công việc từ cơ sở dữ liệu: danh sách có thể thiếu một số công việc. Không có công việc nào bị xóa; vui lòng thử lại.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>Không thể đọc toàn bộ các thư mục công việc từ cơ sở dữ liệu: danh sách có thể thiếu một số thư mục. Không có thư mục nào bị xóa; vui lòng thử lại.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>Không thể đọc toàn bộ thư viện vật liệu từ cơ sở dữ liệu: thư viện có thể thiếu một số vật liệu và cài đặt công việc. Không có gì bị xóa; vui lòng thử lại.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Không thể đọc toàn bộ lịch sử in của máy từ cơ sở dữ liệu: lịch sử có thể thiếu một số lần in. Không có gì bị xóa; vui lòng thử lại.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>Không thể đọc toàn bộ danh sách máy từ cơ sở dữ liệu: danh sách có thể thiếu một số máy. Không có máy nào bị xóa; vui lòng thử lại.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Không thể đọc toàn bộ lịch sử in của công việc từ cơ sở dữ liệu: lịch sử có thể thiếu một số lần in. Không có gì bị xóa; vui lòng thử lại.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 không thể liên kết với %2.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Thường là do %1 hiện không chạy.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>Chương trình sẽ thoát ngay bây giờ.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Lỗi liên kết truyền thông</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Dạng sóng</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Tùy chọn nâng cao</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Chọn một tệp</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Sao lưu và khôi phục</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Sao lưu cấu hình</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Khôi phục cấu hình</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Sao lưu công việc đã lưu</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Khôi phục công việc đã lưu</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Tiện ích</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Lưu ảnh chụp màn hình máy</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Chưa lắp đặt</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Bảng điều khiển</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Hệ thống camera</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Tùy chọn nâng cao</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Tải lên firmware</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Tải lên tệp in</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Tên máy</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Kiểu in</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Trình điều khiển</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Địa chỉ IP</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Trình điều khiển in</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Số sê-ri</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Đây là số sê-ri hiển thị trong menu cấu hình.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Đây KHÔNG phải số sê-ri in ở mặt sau máy.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Dòng máy</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Loại máy</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Kích thước vùng</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Công suất laser</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Watt</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Đã lắp hệ thống Pexo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Lưu</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>Hệ thống laser cần một tên hợp lệ, không trùng và ít nhất một laser hợp lệ.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>Địa chỉ IP không hợp lệ: không thể kết nối tới máy nào ở đó.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>Cáp USB hiện %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>đã kết nối</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>đã ngắt kết nối</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>Hãy kiểm tra cáp USB và số sê-ri.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>Hệ thống camera hiện %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Hãy kiểm tra cáp Ethernet của Pexo và số sê-ri.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Hãy kiểm tra cáp Ethernet hoặc cài đặt Wi-Fi.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Chọn máy in</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>Đưa %1 lên</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Hệ thống laser</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Đưa %1 xuống</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Thêm hệ thống laser</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Xóa %1</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Để bắt đầu, trước tiên bạn cần thêm một hệ thống laser mới.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Máy mới</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Máy mới</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Lỗi tên máy</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>Đã có máy tên '%1'!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Vui lòng đổi tên máy này thành tên không trùng.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Xác nhận xóa</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Bạn có chắc muốn xóa máy này?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 và mọi vật liệu gắn với máy này sẽ bị xóa vĩnh viễn.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>Không thể ghi thư viện vật liệu của máy vào cơ sở dữ liệu. Có thể một chương trình khác đang dùng cơ sở dữ liệu; các thiết lập vật liệu đi kèm của máy vẫn như trước.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>CÔNG VIỆC</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>CÀI ĐẶT VẬT LIỆU</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>CÀI ĐẶT CÔNG VIỆC</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>HỆ THỐNG LASER</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Chọn máy in</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Lưu</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>In</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Xóa</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Thông báo khởi động lại</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Chương trình sẽ tự động mở lại.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>Không thể lưu lưới thử nghiệm vào cơ sở dữ liệu dưới dạng công việc. Có thể một chương trình khác đang sử dụng cơ sở dữ liệu hoặc ổ đĩa đã đầy.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Nếu lỗi vẫn tiếp diễn, hãy liên hệ Hỗ trợ Talvex.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>Không tạo được lưới thử nào từ các thiết lập này:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>Hàng đợi in của %1 có %2 bản in, có thể chưa được gửi. Hãy kiểm tra những gì đã đến máy và in lại các bản còn lại.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Công việc chưa được in</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>Đã tìm thấy các dấu định vị, nhưng không thể lưu vị trí của công việc trên chúng nên công việc chưa được in. Có thể một chương trình khác đang dùng cơ sở dữ liệu: hãy in lại công việc.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Các bản in này đã được yêu cầu từ %1 và không rõ đã đến máy hay chưa: %2. Hãy kiểm tra những gì đã đến máy và in lại các bản còn lại.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>Nhóm mà các lệnh sẽ được chuyển vào đã bị gỡ bỏ trong lúc đó; không lệnh nào được di chuyển.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Một lệnh đã chọn bị gỡ bỏ trong lúc đó; lệnh đó không được di chuyển.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Lỗi in</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>Công việc "%1" không được in: một máy khác đã được chọn trước khi việc in có thể bắt đầu. Hãy chọn máy đó và in lại công việc.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>Công việc "%1" không được in vì không thể lưu các thay đổi của nó vào cơ sở dữ liệu. Hãy lưu công việc lại rồi in.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Thay đổi chưa lưu</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>Không thể lưu các thay đổi. %1 sẽ kết thúc khi các thay đổi được lưu hoặc trình chỉnh sửa được đóng mà không có chúng.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>và %1 bản in khác, tất cả đều được ghi trong nhật ký chương trình</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Thông tin vật liệu</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Sửa thông tin</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Thư mục con</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Tên</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Cài đặt</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Ghi chú</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Cung cấp bởi %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Nhập ghi chú tại đây</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Khắc</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Gạch</translation>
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
            <translation>Thông báo</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Không hiện lại thông báo này?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Nhấn để xem tùy chọn nâng cao</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Tùy chọn nâng cao</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Bật đếm ngược</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>Đếm ngược ngăn người dùng đóng hộp thông báo ngay lập tức. Nhờ đó Talvex có thể truyền đạt rõ giải pháp cho các sự cố có thể gặp. Đừng tắt trừ khi bạn là người dùng nâng cao.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Di chuyển vùng chọn</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Dãy góc gạch mới</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Dãy gạch %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>độ</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Bắt đầu</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Bước tăng</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Số lượng</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Lưu</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>Gửi đến JM</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Hủy bỏ</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Không thể lưu công việc "%1" vào cơ sở dữ liệu; các thay đổi đối với nó chưa được lưu.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Nếu lỗi vẫn tiếp diễn, hãy liên hệ Hỗ trợ Talvex.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Lỗi Dashboard</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>Không thể mở tệp để đọc.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Lỗi cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>Cơ sở dữ liệu không thể thêm mục vào: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Dữ liệu công việc</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Cài đặt</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Công việc mới</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>Công việc "%1" được giữ lại và sẽ được lưu ngay khi cơ sở dữ liệu khả dụng.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>Không thể ghi lệnh in "%1" vào đĩa.</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>Đang hủy bỏ công việc.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>Lệnh in trống: không chứa dữ liệu in nào.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>Lệnh in "%1" trống: không chứa dữ liệu in nào.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>Công việc được giữ lại và sẽ được nhận lại ở lần khởi động tiếp theo.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Công việc quá lớn: bản vẽ có hơn %1 phần, nhiều hơn mức Job Manager có thể mở.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>Lệnh đã bị hủy trong Dashboard.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Công việc được giữ lại và sẽ được nhận lại ngay khi có đủ chỗ cho nó.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>Hệ thống in giữ lại công việc và sẽ gửi lại sau.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>Không thể ghi lệnh in vào đĩa.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Không thể đọc một số phần của bản vẽ và chúng đã bị bỏ ra khỏi công việc:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Không thể đọc một số phần của bản vẽ của công việc "%1" và chúng đã bị bỏ ra:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>Không thể nhận lệnh in: có quá nhiều tệp đang mở cùng lúc.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>Không thể nhận lệnh in "%1": có quá nhiều tệp đang mở cùng lúc.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>Công việc "%1" được giữ lại; tệp cơ sở dữ liệu đã bị xóa, nên công việc sẽ được lưu khi bảng điều khiển được khởi động lại.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Mọi thứ</translation>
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
            <translation>Khắc</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Hình ảnh</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Mục đã dán</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Vùng chọn</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Dán</translation>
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
            <translation>Khắc</translation>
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
            <translation>Công việc camera chỉ được có một trang.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Công việc camera cho Sorvek chỉ được hỗ trợ qua %1.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Nhấn nút %1 để lưu công việc vào %2, sau đó có thể in từ đó.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Gửi đến JM</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Thu nhỏ</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Phóng to</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Vừa khung</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>Vừa bàn</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Chưa chọn hệ thống laser nào.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Trang này bị bỏ qua và sẽ không được in</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Hãy mở %1 và đảm bảo có ít nhất một máy khắc trong thẻ %2.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>HỆ THỐNG LASER</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Nếu đã có một hoặc nhiều máy khắc, hãy đảm bảo một trong số đó đang được chọn.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Đánh dấu ô cạnh số trang để bật lại trang này</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Mở %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Quy trình</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Vùng chọn</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Trang:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>In trang</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Sửa</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Kéo</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Công cụ chọn</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Đường dựng hình</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Hoàn nguyên đồ họa gốc</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Hoàn tác</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Làm lại</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Nhóm mục</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Bỏ nhóm</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Lật ngang</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Lật dọc</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Co giãn rộng và cao theo tỷ lệ</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Co giãn rộng và cao độc lập</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Giới hạn</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Tạm dừng video camera trên cao.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Bắt đầu video camera trên cao.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Kết nối lại hệ thống thị giác</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>Điều khiển thị giác %1</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Tăng tương phản thiết kế</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Sao chép ảnh nền</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Xem chi tiết hơn với %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Không hiện lại</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>Đường kính nhập vào lớn hơn đường kính tối đa cho phép. Đường kính đã được giảm về giá trị tối đa.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Đường kính</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Đường kính tối đa</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Cảnh báo in</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Tải lên tệp in</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Tải lên</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Phát hiện tệp in không phù hợp</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Lịch sử in của Job Manager</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Xem thêm</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Hàng đợi in</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Không có công việc nào chờ in...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Lỗi in</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Không thể in nhanh công việc Pexo nhiều trang.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Lỗi dấu định vị</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Không có dấu định vị nào để tìm.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Có dấu định vị nằm ngoài bàn máy hoặc quá sát mép. Công việc hiện tại đã bị hủy để tránh va chạm máy.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Máy không tương thích</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>Hệ thống laser hiện tại không thể tìm dấu định vị. Công việc hiện tại đã bị hủy để tránh thêm sự cố.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>Không thể in công việc vì nó không còn trong cơ sở dữ liệu. Một chương trình khác có thể đã xóa nó trong lúc đó.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Nếu lỗi vẫn tiếp diễn, hãy liên hệ Hỗ trợ Talvex.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>Chưa thể tìm các dấu định vị: hệ thống thiếu tài nguyên. Chúng sẽ được tìm ngay khi có thể đọc công việc.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Lỗi in</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>Không tìm thấy công việc cần in.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>Tệp in hiệu chỉnh không có trong phiên bản này.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Lỗi firmware</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>Tệp bạn chọn không tồn tại.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Không thể mở tệp bạn chọn.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>Tệp bạn chọn trống.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Cập nhật firmware</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>Đang gửi tệp firmware mới đến máy.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Xem tiến trình in trong cửa sổ "%1". Khi đã gửi firmware, hãy làm theo hướng dẫn trên máy khắc.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Hàng đợi in</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>Đang chờ các mục khác trong hàng đợi.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>Không thể đọc bản vẽ của công việc "%1". Công việc chưa được in.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>Máy để in lệnh "%1" không còn được thiết lập. Lệnh chưa được in.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>Không thể đọc cài đặt của công việc "%1". Công việc chưa được in.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>Máy của bản in "%1" đã bị xóa khỏi danh sách máy trước khi bản in được gửi. Bản in chưa được gửi.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Máy "%1" đã được đổi sang mẫu khác trước khi bản in "%2" được gửi. Bản in chưa được gửi; hãy in lại công việc.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>Bản in "%1" chưa được gửi: chương trình đã kết thúc trước khi đến lượt nó.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>Máy để in mẫu hiệu chuẩn không còn được thiết lập. Mẫu chưa được in.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>Máy để gửi tệp không còn được thiết lập. Tệp chưa được gửi.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Kích thước vùng của máy "%1" đã bị thu nhỏ trước khi bản in "%2" được gửi. Bản in chưa được gửi; hãy in lại lệnh.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>Bản in "%1" chưa được gửi: không thể khởi động luồng để gửi (hệ thống thiếu tài nguyên). Hãy in lại lệnh.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Lần in không được ghi lại</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>Công việc "%1" đã được gửi đến máy "%2", nhưng lần in không được ghi vào lịch sử in của công việc và lịch sử công việc của máy. Có thể ổ đĩa đã đầy hoặc một chương trình khác đang dùng cơ sở dữ liệu.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Các công việc này đã được gửi đến máy của chúng, nhưng các lần in không được ghi vào lịch sử in của công việc và lịch sử công việc của máy. Có thể ổ đĩa đã đầy hoặc một chương trình khác đang dùng cơ sở dữ liệu.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Nguồn laser của máy "%1" đã bị thay đổi trước khi bản in "%2" được gửi. Bản in chưa được gửi; hãy in lại công việc.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Dashboard đã kết thúc bất ngờ trong khi đang gửi các bản in này. Chúng có thể đã đến máy của chúng, nhưng không được ghi lại trong lịch sử in của các công việc và lịch sử công việc của các máy. Hãy kiểm tra tại máy xem chúng đã được in chưa trước khi in lại:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Không thể đọc một số phần của bản vẽ của công việc "%1" và chúng đã bị bỏ ra:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>trang 1 trên %1 đã đến máy, phần còn lại thì không</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>các trang 1 đến %1 trên %2 đã đến máy, phần còn lại thì không</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>Máy của bản in "%1" đã bị xóa khỏi danh sách máy trong khi bản in đang được gửi: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>Máy "%1" đã được đổi sang kiểu máy khác trong khi bản in "%2" đang được gửi: %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>Nguồn laser của máy "%1" đã được thay đổi trong khi bản in "%2" đang được gửi: %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>Vùng làm việc của máy "%1" đã được thu nhỏ trong khi bản in "%2" đang được gửi: %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>Chương trình đã kết thúc trong khi bản in "%1" đang được gửi: %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>Chương trình đã kết thúc trước khi các bản in này đến được máy của chúng. Chúng chưa được gửi; hãy in lại:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>trang 1 trên %1 đã đến máy, phần còn lại thì không</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>các trang 1 đến %1 trên %2 đã đến máy, phần còn lại thì không</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>"%1" tới %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>trang %1 trên %2 có thể đã tới máy; các trang trước đã tới, các trang sau chưa được gửi</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>Chương trình đã kết thúc trong khi các bản in này chờ máy xác nhận. Mỗi máy đã nhận toàn bộ bản in và vẫn có thể in nó: bản in không được ghi nhận là đã in và sẽ không được gửi lại. Hãy kiểm tra tại máy xem đã in chưa trước khi in lại:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Bản in chưa được xác nhận</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Tạo quy trình từ vùng chọn</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Xóa %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Quy trình</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Gộp quy trình</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Chuyển mục sang quy trình</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Tách theo màu</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Không thể tách quy trình này theo màu.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Hãy kiểm tra quy trình này có nhiều màu.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Tách theo nét mảnh</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Không thể tách quy trình này theo nét mảnh.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Hãy kiểm tra có đối tượng viền nét mảnh và đối tượng có tô hoặc viền dày.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Gạch</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Nhập cài đặt công việc</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Nhập cài đặt vật liệu</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Một số đối tượng đã chọn không được chuyển sang quy trình này.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Quy trình vector chỉ cắt đường viền: các đối tượng tô màu không có đường viền và hình ảnh vẫn ở nguyên chỗ.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>Xóa %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Quy trình</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Nhập cài đặt vật liệu</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Xuất sang vật liệu</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Tách theo</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Màu</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Nét mảnh</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Gộp với</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Đang hoàn tất quy trình.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Đang khởi tạo quy trình.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Đang tạo dữ liệu quy trình %1/%2.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Tạo quy trình</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Sửa truy vấn quy trình</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Tên quy trình</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Quy trình mới</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Vui lòng nhập tên.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Loại quy trình</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Chọn đối tượng theo...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Vùng chọn</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Mọi thứ khác</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Chỉ màu</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Chỉ hình ảnh</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Chỉ nét mảnh</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Chỉ vùng tô</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Màu và nét mảnh</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Màu và vùng tô</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Màu</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Truy vấn này xung đột với truy vấn sau</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Thêm thông tin</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Xung đột truy vấn có thể xảy ra khi truy vấn chưa đủ cụ thể hoặc có thành phần giống truy vấn khác.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Ví dụ, nếu một truy vấn chọn mọi đối tượng có tô và truy vấn khác chọn mọi đối tượng màu xanh dương, có thể xung đột vì một số đối tượng xanh dương cũng có tô. Thay vào đó, hãy cho truy vấn chọn mọi đối tượng nét mảnh màu xanh dương.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Màu</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Nét mảnh</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Vùng tô</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Hình ảnh</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Vùng chọn</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Mọi thứ khác</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tất cả</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Phức tạp</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Hiện</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Khắc</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Gạch</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Tắt</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>Quy trình trống</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Tốc độ</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Công suất</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Tần số</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Đang tính thời gian chạy...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Thời gian chạy</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 gạch</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 gạch</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Cài đặt Talvex</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Cài đặt Talvex</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Tùy chỉnh chương trình</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Lưu</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Hiển thị</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Tùy chọn nâng cao</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Giới thiệu</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Ngôn ngữ</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Đơn vị độ dài mặc định</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Nhấn %1 sẽ lưu thay đổi và khởi động lại chương trình.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Dùng cài đặt của công việc cuối cùng đã gửi đến %1 hoặc in từ %2.</translation>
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
            <translation>Tự động tách theo màu mỗi khi nhận công việc mới.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Tự động tách theo nét mảnh mỗi khi nhận công việc mới.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Tự động tách theo màu và nét mảnh mỗi khi nhận công việc mới.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Cài đặt công việc mới</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Cài đặt trước đó</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Tách theo màu</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Tách theo nét mảnh</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Tách theo màu và nét mảnh</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Một hoặc nhiều hệ thống laser có mục cài đặt công việc mặc định. Các cài đặt này sẽ được tự động nhập thay cho cách mô tả ở trên.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>Tự động mở %1</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Khi bật tùy chọn này, nhấn %1 sẽ tự động mở %2.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Gửi đến JM</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Hủy bỏ sau khi in</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Khi bật tùy chọn này, nhấn %1 sẽ hủy bỏ công việc.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>In</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Tự động mở rộng lề</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Tự động mở rộng vùng in ra toàn bộ bàn cho công việc mới.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Đóng sau khi lưu</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Khi bật tùy chọn này, nhấn %1 sẽ đóng hộp thoại sửa công việc.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Đóng sau khi in</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Hiện xác nhận khi...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Xóa máy</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Xóa thư mục</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Xóa thư mục con</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Xóa công việc/vật liệu</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Quản lý nội dung cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Sao lưu cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Khôi phục cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Nén cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Xóa sạch toàn bộ cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Xóa mọi công việc</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Xóa chưa phân loại</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Xóa công việc Dashboard</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Bảo lưu mọi quyền.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Ngày build</translation>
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
            <translation>Giải pháp proxy</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Tùy chọn này khắc phục sự cố do dùng mạng proxy.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Tắt camera</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Tùy chọn này tắt mọi tính năng camera.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Bật video</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Tùy chọn này quyết định có hiện video trong hộp thoại sửa công việc hay không. Có thể bật tắt video bằng tùy chọn %1 trong các hộp thoại đó.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Ngưỡng nét mảnh</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>Đường có độ dày nhỏ hơn hoặc bằng giá trị này được xem là nét mảnh khi tách quy trình theo nét mảnh.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Inch</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centimet</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Milimet</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>Nối đường</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Tách khoảng trắng</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Màu tiêu chuẩn</translation>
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
            <translation>Tắt</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Khắc</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Gạch</translation>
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
            <translation>Chưa lắp đặt</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Người dùng đã kết nối</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Đang hiệu chỉnh. Không thể kết nối với hệ thống thị giác.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>Máy được thiết lập là %1 nhưng tìm thấy %2 camera trên cao. Vui lòng kiểm tra cấu hình máy.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>Bạn có muốn ngắt người dùng "%1" khỏi hệ thống thị giác?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Gạch %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Lỗi chương trình</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 chỉ có thể khởi động qua %2.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Lỗi Dashboard</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>Một phiên bản %1 đang chạy. Hãy đóng phiên bản đó rồi thử lại.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>Công việc đã bị hủy.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>Không thể ghi vào thư mục %1, vì vậy %2 không thể khởi động.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>Không thể tạo các kết nối cục bộ của %1 trong thư mục %2, vì vậy %1 không thể khởi động.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>%1 chỉ được mở tối đa %2 tệp cùng lúc, quá ít để khởi động. Hãy nâng giới hạn này (ulimit -n) và khởi động lại %1.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>Hệ thống phát hiện sự cố của %1 không khởi động, vì vậy %1 không thể khởi động.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Không thể mở Job Manager trong khi đang khôi phục cơ sở dữ liệu. Job Manager sẽ mở sau khi chương trình khởi động lại.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>Chương trình sẽ thoát ngay bây giờ.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>Không tương thích OpenGL</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>Trình điều khiển đồ họa hiện tại không hỗ trợ OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>Trình điều khiển đồ họa hiện tại không hỗ trợ OpenGL 3.0 trở lên.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>Chương trình gặp lỗi không mong muốn</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>Đã tạo nhật ký sự cố</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Hãy dùng công cụ khắc phục sự cố trong hộp thoại Cài đặt chương trình (nhấn biểu tượng %1) để báo cáo sự cố này.</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>nhịp tim</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>Không thể lưu các thay đổi vào cơ sở dữ liệu. Một chương trình khác có thể đã xóa mục này trong lúc đó.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Nếu lỗi vẫn tiếp diễn, hãy liên hệ Hỗ trợ Talvex.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>Không thể lưu các thay đổi vào cơ sở dữ liệu. Có thể một chương trình khác đang sử dụng nó; vui lòng thử lại.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>Không thể lưu các thay đổi vào cơ sở dữ liệu; vui lòng thử lại.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Xác nhận xóa</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Bạn có chắc muốn xóa thư mục này?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 và mọi mục/thư mục con bên trong sẽ bị xóa vĩnh viễn.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Bạn có chắc muốn xóa thư mục con này?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 và mọi mục bên trong sẽ bị xóa vĩnh viễn.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Bạn có chắc muốn xóa mục này?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Xác nhận xóa</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>In lần đầu</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Đã lưu thành mới</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Máy không tồn tại</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Không thể nhập vật liệu: không thể đọc vật liệu từ cơ sở dữ liệu. Có thể một chương trình khác đã xóa nó trong lúc đó.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>Không thể nhập cài đặt công việc: không thể đọc cài đặt từ cơ sở dữ liệu. Có thể một chương trình khác đã xóa chúng trong lúc đó.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Không thể nhập vật liệu: một chương trình khác đã đổi nó trong lúc đó thành vật liệu thuộc loại khác.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Vui lòng chọn thư mục con hợp lệ để lưu.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Vui lòng chọn thư mục hợp lệ để lưu.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>Không thể nhập cài đặt công việc: các cài đặt đã lưu của chúng bị hỏng hoặc trống.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Không thể nhập vật liệu: các cài đặt đã lưu của nó bị hỏng hoặc trống.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>Không thể nhập cài đặt công việc: các cài đặt sau không có giá trị hợp lệ: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Không thể nhập vật liệu: các cài đặt sau không có giá trị hợp lệ: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Không thể in công việc vì dữ liệu chưa được lưu đầy đủ vào cơ sở dữ liệu.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Nếu lỗi vẫn tiếp diễn, hãy liên hệ Hỗ trợ Talvex.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>Không thể lưu công việc vào cơ sở dữ liệu. Một chương trình khác có thể đã xóa nó trong lúc đó; các thay đổi vẫn còn trong trình chỉnh sửa công việc.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>Không thể lưu công việc vào cơ sở dữ liệu; các thay đổi vẫn còn trong trình chỉnh sửa công việc.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>Không thể lưu bản vẽ của công việc vào cơ sở dữ liệu. Có thể một chương trình khác đã xóa nó hoặc đang sử dụng cơ sở dữ liệu; các thay đổi vẫn còn trong trình chỉnh sửa công việc.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>Không thể lưu công việc "%1" vào cơ sở dữ liệu. Một chương trình khác có thể đã xóa nó trong lúc đó; các thay đổi đối với nó chưa được lưu.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Không thể lưu công việc "%1" vào cơ sở dữ liệu; các thay đổi đối với nó chưa được lưu.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>Không thể lưu bản vẽ của công việc "%1" vào cơ sở dữ liệu. Có thể một chương trình khác đã xóa nó hoặc đang sử dụng cơ sở dữ liệu; các thay đổi đối với nó chưa được lưu.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>Lệnh đã bị di chuyển hoặc gỡ bỏ trong khi câu hỏi đang mở; không có gì bị xóa.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Không có laser</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Dạng sóng</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Mở rộng</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>Chưa thể bắt đầu thao tác máy: hệ thống thiếu tài nguyên. Thao tác sẽ bắt đầu ngay khi có thể.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Vùng chọn</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Bạn sắp sửa một truy vấn quy trình phức tạp. Chỉ có thể tạo hoặc sửa truy vấn đơn giản.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Truy vấn phức tạp sẽ bị ghi đè nếu lưu thay đổi.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Bạn có muốn tiếp tục?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Cài đặt Talvex</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Khắc phục sự cố</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Mở %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Hàng đợi in</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Sao lưu cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Nén cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Đang nén...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>Dữ liệu công việc trước có thể chưa được lưu đầy đủ vào cơ sở dữ liệu.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Nếu lỗi vẫn tiếp diễn, hãy liên hệ Hỗ trợ Talvex.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Thông báo khởi động lại</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Đang đóng chương trình.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Chương trình sẽ tự động mở lại.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>Tệp cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Chưa chọn tệp</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Lưu cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Lỗi sao lưu cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>Không thể sao lưu cơ sở dữ liệu.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>Có thể nén cơ sở dữ liệu thêm %1</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Bạn có muốn nén cơ sở dữ liệu?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Việc này có thể mất vài phút và cần khởi động lại chương trình.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Nén cơ sở dữ liệu thất bại.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Yêu cầu sao lưu cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Bạn có muốn sao lưu cơ sở dữ liệu này trước khi khôi phục về tệp cơ sở dữ liệu trước?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Đang hủy khôi phục.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Mở tệp cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Lỗi khôi phục cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>Không thể khôi phục cơ sở dữ liệu.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>Tệp %1 không tồn tại.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Xác nhận xóa</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Bạn có chắc muốn xóa nội dung của toàn bộ cơ sở dữ liệu?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Bạn có chắc muốn xóa mọi công việc trong cơ sở dữ liệu?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Bạn có chắc muốn xóa mọi công việc đang chờ trong cơ sở dữ liệu?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Bạn có chắc muốn xóa mọi công việc chưa phân loại trong cơ sở dữ liệu?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>Cơ sở dữ liệu sắp được cập nhật. Bạn nên sao lưu cơ sở dữ liệu.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Bạn có muốn sao lưu cơ sở dữ liệu trước khi tiếp tục?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Phát hiện cơ sở dữ liệu mới hơn. Để tránh hỏng dữ liệu, cơ sở dữ liệu hiện có sẽ được sao lưu rồi gỡ bỏ.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Bạn có muốn tiếp tục?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Cơ sở dữ liệu không tương thích</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>Không thể xóa cơ sở dữ liệu chính.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>Không thể xóa cơ sở dữ liệu cấu hình.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Lỗi cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Cơ sở dữ liệu không đọc được</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Không thể đọc phiên bản của cơ sở dữ liệu, vì vậy không thể sử dụng hay cập nhật cơ sở dữ liệu. Để tránh hỏng dữ liệu, cơ sở dữ liệu hiện có sẽ được sao lưu rồi gỡ bỏ.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Lỗi cập nhật cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>Không thể cập nhật cơ sở dữ liệu: các bảng của nó không khớp với phiên bản của nó. Cơ sở dữ liệu được giữ nguyên.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>Không thể sao chép cơ sở dữ liệu trước khi cập nhật. Cơ sở dữ liệu được giữ nguyên.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Một bước của quá trình cập nhật đã thất bại.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>Cập nhật cơ sở dữ liệu thất bại và không thể khôi phục cơ sở dữ liệu (%1). Bản sao từ trước khi cập nhật là %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>Cập nhật cơ sở dữ liệu thất bại. Cơ sở dữ liệu đã được khôi phục về trạng thái trước khi cập nhật.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>Không thể xóa dữ liệu trong cơ sở dữ liệu.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Job Manager không đóng.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Khôi phục cơ sở dữ liệu</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Các lệnh in vào bộ phần mềm này không có trong cơ sở dữ liệu đã khôi phục; hãy in lại:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>Cơ sở dữ liệu đã được xóa, nhưng không thể đặt lại thiết lập của chương trình.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Các lệnh in vào bộ phần mềm này có trong cơ sở dữ liệu đã khôi phục nhưng không có các thay đổi đã thực hiện từ sau bản sao lưu:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Không thể khởi động Job Manager.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>Cơ sở dữ liệu đang được một chương trình khác sử dụng. Hãy đóng chương trình đó và khởi động lại bảng điều khiển. Cơ sở dữ liệu được giữ nguyên.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Không thể ghi vào tệp cơ sở dữ liệu nên không thể cập nhật. Cơ sở dữ liệu được giữ nguyên.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Không thể đọc tất cả lệnh in của cơ sở dữ liệu bị thay thế. Các lệnh in đã in vào bộ phần mềm kể từ bản sao lưu có thể bị thiếu trong cơ sở dữ liệu đã khôi phục; nếu vậy, hãy in lại chúng.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Lỗi Dashboard</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Dashboard đã hết tệp có thể mở. Job Manager và trình điều khiển máy in tạm thời không thể kết nối với nó, và các bản in gửi đến đang chờ. Hãy đóng các chương trình bạn không cần; các bản in đang chờ sẽ được nhận khi có tệp trống trở lại.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>Cập nhật cơ sở dữ liệu thất bại. Cơ sở dữ liệu đã được khôi phục về trạng thái trước khi cập nhật, nhưng các thiết lập mà bản cập nhật đã thay đổi chưa thể đặt lại; việc này sẽ được thử lại ở lần khởi động tiếp theo.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>Ổ đĩa chứa cơ sở dữ liệu đã đầy nên không thể đọc cơ sở dữ liệu. Hãy giải phóng dung lượng trên ổ đĩa và khởi động lại bảng điều khiển. Cơ sở dữ liệu được giữ nguyên.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Thư viện vật liệu</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>Không thể đặt thư viện vật liệu đi kèm chương trình vào chỗ thư viện đang dùng; thư viện đang dùng vẫn được giữ lại.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>Không thể đặt thư viện vật liệu đi kèm chương trình vào chỗ: các máy được thêm bây giờ sẽ không nhận được thiết lập vật liệu nào của nó.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>Bản cài đặt của chương trình có thể bị hỏng: hãy cài đặt lại.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Có thể ổ đĩa đã đầy: hãy giải phóng dung lượng rồi khởi động lại Dashboard.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>%1 đang chạy không phản hồi: có thể nó đang bận hoặc đang đóng. Hãy khởi động lại %1 sau giây lát.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Dashboard đã kết thúc trước khi cơ sở dữ liệu được thay bằng %1: cơ sở dữ liệu đang dùng là cơ sở dữ liệu từ trước khi khôi phục. Hãy khôi phục lại tệp đó để sử dụng.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Dashboard đã kết thúc trước khi cơ sở dữ liệu được sao lưu vào %1: hãy sao lưu lại.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Không thể mở Job Manager trong khi đang khôi phục cơ sở dữ liệu. Job Manager sẽ mở sau khi chương trình khởi động lại.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Một chương trình khác đang phục vụ tại kết nối %1 của Dashboard. Bản in từ trình điều khiển máy in và Job Manager có thể không đến được Dashboard khi điều đó còn tiếp diễn. Hãy đóng chương trình đó; Dashboard sẽ tiếp quản kết nối ngay khi nó được giải phóng.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Dashboard không thể mở kết nối %1: %2. Bản in từ trình điều khiển máy in và Job Manager không thể đến được Dashboard cho đến khi mở được; Dashboard vẫn tiếp tục thử.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Thay đổi gần đây</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>Chúng tôi vừa có một số thay đổi quan trọng!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>Giá trị mặc định của thổi khí đã thay đổi:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>Quy trình khắc mới mặc định tắt thổi khí và quy trình vector mới mặc định bật thổi khí.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Điều này chỉ áp dụng cho hệ thống %1. Các hệ thống khác không bị ảnh hưởng và luôn mặc định tắt thổi khí, nếu có.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Trước đây, thổi khí mặc định bật cho mọi quy trình trên hệ thống %1.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Di chuyển điểm tham chiếu</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Đổi kích thước vùng chọn</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Xoay vùng chọn</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Lưu thành</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Sao chép</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Tên</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Vui lòng nhập tên.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Máy</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Không có hệ thống laser</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Thư mục</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Không có thư mục</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Cần có ít nhất một thư mục để chọn.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Vui lòng chọn thư mục hợp lệ để lưu.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Thư mục con</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Không có thư mục con</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Cần có ít nhất một thư mục con để chọn.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Vui lòng chọn thư mục con hợp lệ để lưu.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Tìm kiếm</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Hủy tìm kiếm</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>Tiêu chuẩn</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Đã tạo</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>In lần cuối</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Theo bảng chữ cái</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Số sê-ri</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Mã lỗi</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Nội dung lỗi</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Lỗi kết nối</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Đã xảy ra lỗi khi giao tiếp với máy khắc.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Di chuyển nút</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Gạch %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>Lưới có kích thước %1 x %2 inch; bàn máy có kích thước %3 x %4 inch.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>Lưới có kích thước %1 x %2 %3; bàn máy có kích thước %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Trình tạo công việc</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Tạo nhanh lưới mẫu</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Nhỏ</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Vừa</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Lớn</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Khắc</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Gạch</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Tốc độ</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Công suất</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Tần số</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Sóng</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Độ dày</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Độ phân giải</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Dithering</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Khoảng cách</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Góc</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>độ</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Số lượt</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>Đã tạo X: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>Đã tạo X: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Thư mục</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Thư mục con</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Tên</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Thuộc tính lưới</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Kích thước phần tử</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Cột</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Hàng</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Lấy nét tự động</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Vị trí xuất</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Giữa</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Trên-trái</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Kích thước vùng</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Loại quy trình</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Chu kỳ</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>Trục X</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Tối thiểu</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Tối đa</translation>
        </message>
        <message>
            <source>Y Axis</source>
            <translation>Trục Y</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Thang xám</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Lưới vector</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Một chiều</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Kiểu gạch</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Quét</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Quét chữ S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Một hướng</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Đường viền</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorWorker</name>
        <message>
            <source>Warning</source>
            <translation>Cảnh báo</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Chưa thể tạo lưới thử: hệ thống thiếu tài nguyên. Lưới sẽ được tạo ngay khi có thể.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>Không có vật liệu nào để nhập.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Tốc độ</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>Tốc độ tối đa phụ thuộc vào tốc độ tối đa của trục xoay và đường kính vật đặt trên đó.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Giới hạn tốc độ này không áp dụng cho mẫu gạch có góc bằng không.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Công suất</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Tần số</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Sóng</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>Giá trị nhỏ nhất</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Giá trị lớn nhất</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>Mực</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Nền</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>Thư mục con trống</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Nhấn vào đây để thêm mục tùy chỉnh mới vào thư viện của bạn.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Nhấn vào đây để nhanh chóng thêm mục từ thư mục chưa phân loại.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Nhấn để thu gọn</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Nhấn để mở rộng</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 mục</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Đưa %1 lên</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Thư mục con</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Đưa %1 xuống</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Sửa tên %1</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Xóa %1</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Mục mới</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Từ chưa phân loại</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Tạo</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Chấp nhận</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>Công việc này có hơn %1 màu.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Bạn có muốn tiếp tục?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Tiếp tục?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Bật</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Tắt</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Mọi tệp (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Chọn một tệp</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Chọn tệp firmware</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Nút</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Bật</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Tắt</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Bật</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Tắt</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Biến đổi mục</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>Phát hiện email không hợp lệ</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>Chúng tôi không thể xác thực địa chỉ email này, bạn có muốn đổi không?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Báo cáo khắc phục sự cố</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Không thể thêm ghi chú vào gói khắc phục sự cố.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>Không thể mở thư mục của tệp trợ giúp. Tệp trợ giúp nằm ở đây:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Chưa thể tạo gói khắc phục sự cố: hệ thống thiếu tài nguyên. Gói sẽ được tạo ngay khi có thể.</translation>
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
            <translation>Phát hiện sự cố</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Khắc phục sự cố</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Tạo tệp trợ giúp</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Tạo báo cáo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>Chúng tôi phát hiện %1 vừa gặp sự cố. Chúng tôi khuyên bạn tạo tệp trợ giúp và tải trực tiếp lên Talvex. Việc này giúp chúng tôi sửa lỗi trong các phiên bản sau.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Kèm cơ sở dữ liệu (khuyến nghị)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Mọi dữ liệu công việc sẽ được thu thập</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Kèm nhật ký máy từ %1 (khuyến nghị)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Thu thập nhật ký nâng cao từ %1</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Ghi chú</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>Email khách hàng</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>Địa chỉ email không hợp lệ</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Kích thước báo cáo</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>Bạn muốn làm gì với báo cáo đã tạo?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Tải trực tiếp lên Talvex</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>khuyến nghị</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Gửi thủ công cho Talvex</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Đang tạo báo cáo...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Đang tải báo cáo lên...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>Tệp trợ giúp đã được tải lên. Hãy cung cấp mã bên dưới cho Hỗ trợ Talvex.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Mã tệp trợ giúp</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Đã tạo báo cáo trợ giúp Talvex nhưng chưa tải lên Hỗ trợ Talvex.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Hãy gửi tệp trợ giúp này cho Hỗ trợ Talvex qua email hoặc dịch vụ chia sẻ tệp để được hỗ trợ sớm nhất.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Nhấn nút bên dưới để xem tệp trợ giúp Talvex đã tạo.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>Xem %1</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Báo cáo trợ giúp Talvex</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Camera trên cao</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Camera trên xe thấu kính</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Video trực tiếp</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Sao chép ảnh nền</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>T:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>P:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Chấp nhận lấy nét tự động</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>Hệ thống thị giác đang hoạt động bình thường.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Chế độ Vuro HD+ đang hoạt động.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Chế độ Vuro HD+ đang khởi tạo.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Không phát hiện hệ thống thị giác.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Hãy đảm bảo hệ thống laser đã bật.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Hệ thống thị giác đang kết nối.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Đợi vài giây trong khi hệ thống thị giác thử kết nối.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Hệ thống thị giác có một hoặc nhiều thông báo lỗi.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Nếu lỗi vẫn tiếp diễn, hãy liên hệ Hỗ trợ Talvex.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Đang đặt lại hệ thống thị giác.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Đang thiết lập hệ thống thị giác.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Hệ thống thị giác đang cập nhật. Việc này có thể mất vài phút. Vui lòng không tắt máy.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Một hoặc nhiều camera chưa được hiệu chỉnh.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Vui lòng hiệu chỉnh camera.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>Người khác đang kết nối với hệ thống thị giác.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Lỗi hệ thống thị giác</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Hệ thống thị giác</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>Không phát hiện kết nối USB.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Hãy đảm bảo cáp USB đã cắm chặt vào hệ thống laser và máy tính. Cần kết nối USB cho công việc thị giác trên %1.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>Máy đang bận.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Hệ thống thị giác</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Lỗi hệ thống thị giác</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Kết nối lại</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Lỗi khắc phục sự cố</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Không thể tạo gói...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Chọn một mục</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Chọn thư mục con</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Đường viền</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Quét chữ S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Một hướng</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Quét</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Công việc chưa phân loại</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Tất cả thư mục công việc</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Công việc tạm thời</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Cài đặt chưa phân loại</translation>
        </message>
    </context>
</TS>
