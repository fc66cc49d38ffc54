<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>整理工作</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>選取要從未分類工作移出的所有工作</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>確定</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemDialog</name>
        <message>
            <source>New Laser System</source>
            <translation>新增雷射系統</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>上一步</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一步</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>無效</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>未安裝</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>略過</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>網路上的系統</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>正在搜尋網路上的系統</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>在網路上找不到雷射系統！</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>請確認雕刻機已開機、已透過乙太網路或 USB 連接，且已安裝最新韌體。</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>此功能不適用於下列類型的雕刻機</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>原始</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>我的系統不在清單中</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>手動新增</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>選擇系統系列</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>選擇型號</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>選擇安裝的 %1 雷射</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>提供列印資訊</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 位址</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>改選 %1</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>印表機驅動程式</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>提供其他資訊（選填）</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>這是設定選單中顯示的序號。</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>這不是機器背面印的序號。</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>已安裝 Pexo 系統</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>場域大小</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>為此雷射系統命名</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>雷射系統必須有名稱</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>雷射系統名稱不可重複</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>%1 雷射</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>改用 %1</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>其他</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>成功！</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>無法連線到目前選取的機器。請確認機器已開機。</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>無法在機器上執行動作。機器韌體可能需要更新。</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>無法存取選取的檔案。</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>已成功備份儲存的工作。</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>已成功備份設定。</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>已成功還原儲存的工作。</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>已成功還原設定。請重新啟動雷射系統。</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>已成功儲存螢幕截圖。</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>所选文件不是备份存档或已损坏。未向机器发送任何内容。</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>厚度</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>探針</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>疑難排解</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 設定</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>列印佇列</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>攝影機系統</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>校正</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>校正頂部攝影機</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>校正鏡頭攝影機</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>即時影像</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>頂部攝影機</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>鏡頭滑座攝影機</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>鏡頭攝影機校正</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>頂部攝影機校正</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>繼續</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>將校正標靶放在機器工作台上，綠色圓圈朝左上角，然後關上上蓋。</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>將校正 %1 的頂部攝影機。</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>準備好後請按「繼續」。</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>正在校正頂部攝影機...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>這可能需要幾分鐘。</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>在工作台左上角放一片材料，大小須足以容納 6 x 6 英寸的圖樣。</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>校正圖樣將傳送到 %1。</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>按「繼續」即可傳送。</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>校正圖樣已傳送到機器。請在機器上開始工作。</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>請等候圖樣雕刻完成，並保持材料原位。</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>滑座正移到校正標記並尋找雕刻的圖樣...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>正在開始校正...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>定位標記 %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>請在影像中選取與列印預覽中以粉紅色標示的標記相對應的定位標記。</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>確認並列印</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>請確認向量疊圖與預期的向量切割大致吻合。快速搜尋會找出所有定位標記的精確位置，以達到最精準的切割。</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>請稍候...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>正在尋找定位標記的精確位置，請稍候...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>繼續</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>上一個步驟</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>選擇其他標記</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>還原預覽大小</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>縮小預覽</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>紅色</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>綠色</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>藍色</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>深紅色</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>深綠色</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>深藍色</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>黃色</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>洋紅色</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>青色</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>深黃色</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>深洋紅色</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>深青色</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>黑色</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>90% 灰色</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>80% 灰色</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>70% 灰色</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>60% 灰色</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>50% 灰色</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>40% 灰色</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>30% 灰色</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>20% 灰色</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>10% 灰色</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>CMYK 紅色</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>CMYK 綠色</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>CMYK 藍色</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>CMYK 黃色</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>CMYK 洋紅色</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>CMYK 青色</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>CMYK 黑色</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>CMYK 90% 灰色</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>CMYK 80% 灰色</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>CMYK 70% 灰色</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>CMYK 60% 灰色</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>CMYK 50% 灰色</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>CMYK 40% 灰色</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>CMYK 30% 灰色</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>CMYK 20% 灰色</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>CMYK 10% 灰色</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>無效</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>重新啟動通知</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>程式必須重新啟動才能生效。</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>要立即重新啟動程式嗎？</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>無法儲存此設定。其他程式可能正在使用組態；請重試。</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>無法儲存此設定。磁碟可能已滿；請騰出空間後重試。</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>建立輔助線</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>隱藏 %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>顯示 %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>開啟 %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>列印佇列</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 設定</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>結束（不建議）</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>正在接收列印工作！</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>正在列印第 %1 頁，共 %2 頁</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>正在連線到 %1。</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>無法連線到指定的 IP 位址：%1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Proxy 解決方案</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 設定</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>進階選項</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>可能需要開啟 %1 選項。請在 %2 中開啟 %1 選項。</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>正在傳送 %1 KB 到 %2。</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>列印檔傳送完成。</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>已傳送 %1 KB，共 %2 KB。</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>發生錯誤。</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>列印錯誤</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>無法連線到指定的驅動程式：%1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>無法將列印檔傳送到 %1：%2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>列印檔案「%1」是空的。沒有傳送任何內容到 %2。</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>列印「%3」的第 %1 頁（共 %2 頁）未完整傳送到 %4。</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>列印「%1」未完整傳送到 %2。</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>未能在 %2 秒内在网络上查找到名称 %1。</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>机器停止接收打印数据。</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>机器未及时应答。</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>机器拒绝了该打印。</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>机器在收到完整打印数据之前断开了连接。</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>机器的网络端已接收全部打印数据，但机器未确认已读取：它未在 %1 秒内结束连接。它仍可能打印此作业：再次打印该作业前，请在机器上检查。</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>要求其接收新的打印作业时，机器应答了 %1：它可能正忙或未就绪。请检查机器，然后重新打印该作业。</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>对打印作业的名称和描述，机器应答了 %1。请重新打印该作业；如果再次被拒绝，请重新启动机器。</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>告知打印文件大小（%2 KB）时，机器应答了 %1：它可能没有足够空间。请从机器内存中删除已完成的作业，然后重新打印该作业。</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>收到打印文件后，机器应答了 %1。请检查机器，然后重新打印该作业。</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>机器在接收打印文件期间、尚未收全之前应答了 %1。请检查机器，然后重新打印该作业。</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>注意：列印已取消。此工作不會傳送到雷射系統。</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>列印產生錯誤</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>發生未處理的錯誤。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>如果錯誤持續發生，請聯絡 Talvex 支援。</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>正在產生雕刻資料。</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>無法為此雷射系統產生 %1 資料。</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>雕刻</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>若要建立圍欄，至少需要一個向量處理程序。</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>請為此印章工作提供有效的圍欄。</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>正在計算向量輪廓。</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>無法判定填色區域以進行填充線。</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>正在判定所有填色區域。</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>填充線</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>正在產生第 %1 頁，共 %2 頁。</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>列印此工作時提供的轉換無效。</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>此工作的所有處理程序皆已關閉或為空。列印前請至少開啟一個非空的處理程序。</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>印章及 3D 工作無法搭配光纖處理程序列印。</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>此工作超出機器工作台範圍。請改在正確的機器上重新列印；若為攝影機工作，請重新搜尋定位標記。</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>工作「%2」第 %1 頁上的一張圖片無法完整讀取：其資料已損毀或被截斷。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>此作业的部分内容位于工作区域之外，将无法完整打印。</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>正在更新資料庫</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隱藏</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>正在更新機器...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>正在更新工作資料表...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>正在更新設定...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>正在更新設定資料夾資料表...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>正在更新設定資料表...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>正在更新工作設定...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>正在更新工作資料...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>正在完成工作資料...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>正在更新填充線設定...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>正在更新材料設定...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>正在移除重複的材料設定...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>正在轉換工作設定...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>正在重新命名資料表值...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>正在更新工作設定資料夾...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>正在更新工作資料夾...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>刪除 %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>項目</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>列印</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>對話方塊</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>說明</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>另存新檔</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>上一步</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一步</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>直接列印</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>上傳</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>目前的機器</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>未選取驅動程式</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>列印檔</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>標準</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>%1 中沒有工作。</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 設定</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>開啟 %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>列印佇列</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>處理程序為空</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>編輯設定</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>%1 毫米的填充间距使测试网格的填充线过多（最多 %2 条）。</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>测试网格将有 %1 个单元格；测试网格最多只能有 %2 个单元格。</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>值 %1 小于最小值 %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>值 %1 大于最大值 %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>长度小于 %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>长度大于 %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>小于 %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>大于 %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>指定的机器不支持雕刻：%1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>指定的机器不支持灰度 3D 抖动：%1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>指定了无效的雕刻分辨率：%1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>工艺中出现意外的焦点值。开启自动对焦时，必须设置所有工艺的焦点值；关闭时，不应设置任何焦点值。</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>最小值</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>最大值</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>格式無效</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>數字無效</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>匯出工作設定</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>設定名稱</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>匯出空的處理程序</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>匯出至材料</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>設定名稱</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>上傳韌體</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>上傳</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>韌體檔案</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Hex 檔案 (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>目前的機器</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>未選取驅動程式</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>請確認 hex 檔案適用於上方所選的機器</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>偵測到的版本：</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>總和檢查碼不符！檔案已損毀。</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>此 hex 檔案與所選機器不符。</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>無法開啟選取的檔案。</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>上移</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>下移</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>刪除 %1</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>資料夾</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>編輯 %1 名稱</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>新增資料夾</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>接受</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>正在捨棄工作。</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>找不到 %1 執行檔。</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>請在 %2 安裝目錄中執行 %1。</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>無法啟動檔案剖析器。</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>工作資料為空！</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>工作剖析器發生未知錯誤。</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>工作剖析器發生錯誤！</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>工作太大：其圖形將佔用超過 %1 MB。</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>工作超過轉換器 %1 秒的時間限制，已被停止。</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>列印資料不是 PostScript。</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>無法轉換此工作。</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>工作已保留，待有足夠空間時將立即重新接收。</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>文档在部分页面之后出错结束。出错前生成的页面已保留；其余部分可能缺失。</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>文档在其声明的结尾之前结束：它在传送途中被截断。其中的页面已保留；其余部分可能缺失。</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>文档“%1”在其声明的结尾之前结束：它在传送途中被截断。其中的页面已保留；其余部分可能缺失。</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>文档“%1”在部分页面之后出错结束。出错前生成的页面已保留；其余部分可能缺失。</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>文件要求印表機將一頁列印超過 %1 份；一項工作最多只接受 %1 份。</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>工作太大：繪製其中一頁所需的記憶體將超過轉換可使用的記憶體。</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>K5 控制面板</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>設定 %1 雕刻機</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>沒有透過 USB 連接的 K5 雕刻機。</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 位址</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>子網路遮罩</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>閘道</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>X 偏移</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Y 偏移</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>角度調整 (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>小</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>中</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>大</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>跳躍 (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>雷射關閉 (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>雷射開啟 (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>標記 (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>多邊形 (ms)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>此頁已略過，不會列印</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>勾選頁碼旁的核取方塊即可重新啟用此頁</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>機器</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>資料夾</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>子資料夾</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>執行時間</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>建立時間</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>列印時間</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>預覽</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>處理程序</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>進階</translation>
        </message>
        <message>
            <source>History</source>
            <translation>歷程記錄</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>備註</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>貼齊</translation>
        </message>
        <message>
            <source>View</source>
            <translation>檢視</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>合併</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>雕刻</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>向量</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>新增處理程序</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>分割依據</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色彩</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>細線</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>合併至</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>最近列印記錄</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>機器名稱</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>在此輸入備註</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>匯入工作設定</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>匯出工作設定</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>快速列印</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>連線</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>中斷連線</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>不平均預覽</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>批次平均預覽</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>移動平均預覽</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>啟用自適應自動曝光</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>停用自適應自動曝光</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>復原</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>將項目移至處理程序</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪下</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼上</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>貼上於原位</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>再製</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>水平翻轉</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>垂直翻轉</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>刪除 %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>項目</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>群組項目</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>取消群組</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>目前無法讀取圖稿：系統資源不足。可以讀取時會立即顯示。</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>工作太大：其圖形有超過 %1 個部分，超出 Job Manager 能開啟的範圍。</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>無法讀取圖稿的部分內容，這些內容未納入工作：</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>無法從資料庫讀取工作的圖形。其他程式可能已移除或取代資料庫檔案。請關閉工作而不要儲存，待資料庫恢復後再重新開啟。</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>HD+ 因門被開啟而停止。</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>HD+ 因工作台移動而停止。</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>HD+ 因工作開始而停止。</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>HD+ 因滑座移動而停止。</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>HD+ 因雷射系統上的使用者操作而停止。</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>HD+ 因已連接旋轉軸而停止。</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ 因未知原因停止：%1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>群組項目</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>取消群組</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>正在產生填充線圖樣 %1/%2。</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>正在完成填充線圖樣。</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>填充線 %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>新增填充線</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>填充線角度陣列</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>上移</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>下移</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>刪除 %1</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>填充線</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>樣式</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>間距</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>角度</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>度</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>次數</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>%1 模式</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>滑座會跟隨預覽中可見的區域，提供工作區域的高解析度影像。</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>錯誤內容</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>連線錯誤</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>與雕刻機通訊時發生錯誤。</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>工作名稱</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>上次列印</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>已移除</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>搜尋定位標記</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>正在尋找定位標記的精確位置，請稍候...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>注意：機器必須透過 USB 連接，且序號必須正確設定。</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>工具提示</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>載入工作設定項目</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>選取資料庫設定</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>匯入</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>沒有可匯入的工作設定。</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>載入材料資料庫項目</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>選取資料庫設定</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>匯入</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>雕刻</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>填充線</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>向量</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>正在處理工作...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>正在儲存工作...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>正在接收資料...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>機器</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>為工作選擇的資料夾已不存在；其他程式可能已在此期間將其移除。工作已儲存在未分類工作中。</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>為工作選擇的子資料夾已不存在；其他程式可能已在此期間將其移除。工作已儲存在其資料夾中。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>兩個安全連鎖皆開啟</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>安全連鎖 %1 開啟</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>請確認上蓋已完全關閉。</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>工作「%1」有尚未儲存的變更。</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>要儲存這些變更嗎？</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>未儲存的變更</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>自動對焦</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>解析度</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>雕刻方向</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>確定要將圖形及所有處理程序還原為原始狀態嗎？</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>先前對圖形所做的所有變更將會遺失。圖形將回到工作首次傳送到 %1 時的位置</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>還原確認</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>上次列印</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>建立時間</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>執行時間</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>未計算</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>輪圈式</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>三爪夾頭</translation>
        </message>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自訂</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>中央-中央</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>左-中央</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>右-中央</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>中央-上</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>中央-下</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>左上</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>右上</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>左下</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>右下</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>雕刻類型</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>標準</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>印章</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>向量格線</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>份數</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>置中點</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>X 位置</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Y 位置</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>%1 偏移</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>正值會將置中點向右偏移</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>正值會將置中點向下偏移</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>速度補償</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>功率補償</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>旋轉軸</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>類型</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>旋轉直徑</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>頁面寬度</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>頁面高度</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>印章設定</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>肩部</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>加寬</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>圍欄</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>外部向量</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>邊界區域</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>圍欄邊距</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>工作</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>材料</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>工作設定</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>選取子資料夾</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>選取項目</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>刪除 %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>上移 %1</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>下移 %1</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>設為預設</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>編輯 %1</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>快速列印</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>新增子資料夾</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>接受</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>沒有子資料夾</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>按一下這裡新增子資料夾。</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>從這裡開始建立您專屬的資料庫！</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>選取印表機</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>工作已中止。</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>列印檔產生完成。</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>沒有要雕刻或切割的內容。</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>列印錯誤</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>工作「%1」的頁面上沒有要雕刻或切割的內容（其圖稿是否放在頁面之外？）。沒有傳送任何內容到機器。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>工作設定資訊</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>自動對焦</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>已啟用</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>已停用</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>按一下這裡，或從工作匯出設定，以填入此子資料夾。</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>資料夾</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>資料夾</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>沒有未分類的工作</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>從您慣用的程式列印圖稿。</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>無法讀取的圖片：%1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>巢狀層級超過 %1 層的部分</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>過大而無法建立的部分複本與圖樣填色</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>自第 %1 行起的所有內容（圖稿文字在此處損毀）</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>線條端點與轉角處的標記（箭頭與圓點）</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>字母</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>數字</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>字元</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>已刪除的工作</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>%1 的搜尋結果</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>如果錯誤持續發生，請聯絡 Talvex 支援。</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>无法从数据库完整读取作业列表：其中可能缺少部分作业。没有删除任何作业；请重试。</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>无法从数据库完整读取作业文件夹：列表中可能缺少部分文件夹。没有删除任何文件夹；请重试。</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>无法从数据库完整读取材料库：其中可能缺少部分材料和作业设置。没有删除任何内容；请重试。</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>无法从数据库完整读取机器的打印历史：其中可能缺少部分打印记录。没有删除任何内容；请重试。</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>无法从数据库完整读取机器列表：其中可能缺少部分机器。没有删除任何机器；请重试。</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>无法从数据库完整读取作业的打印历史：其中可能缺少部分打印记录。没有删除任何内容；请重试。</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 無法連結到 %2。</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>這通常是因為 %1 目前未執行。</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>程式即將結束。</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>通訊連結錯誤</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>波形</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>進階選項</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>選擇檔案</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>備份與還原</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>備份設定</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>還原設定</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>備份儲存的工作</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>還原儲存的工作</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>公用程式</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>儲存機器介面截圖</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>未安裝</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>控制面板</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>攝影機系統</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>進階選項</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>上傳韌體</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>上傳列印檔</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>機器名稱</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>列印方式</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>乙太網路</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>驅動程式</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 位址</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>印表機驅動程式</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>這是設定選單中顯示的序號。</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>這不是機器背面印的序號。</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>機器系列</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>機器類型</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>場域大小</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>雷射功率</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>瓦</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>已安裝 Pexo 系統</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>雷射系統需要有效且不重複的名稱，以及至少一個有效的雷射。</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>IP 位址無效：無法連線到該位址的機器。</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>USB 纜線目前%1。</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>已連接</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>未連接</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>請檢查 USB 纜線和序號。</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>攝影機系統目前%1。</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>請檢查 Pexo 乙太網路纜線和序號。</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>請檢查乙太網路纜線或 Wi-Fi 設定。</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>選取印表機</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>上移 %1</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>雷射系統</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>下移 %1</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>新增雷射系統</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>刪除 %1</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>開始前，請先新增雷射系統。</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>新機器</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>新機器</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>機器名稱錯誤</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>名為「%1」的機器已存在！</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>請將此機器重新命名為不重複的名稱。</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>刪除確認</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>確定要刪除此機器嗎？</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 及與此機器相關的所有材料將被永久刪除。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>無法將機器的材料庫寫入資料庫。其他程式可能正在使用資料庫；機器所提供的材料設定維持原狀。</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>工作</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>材料設定</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>工作設定</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>雷射系統</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>選取印表機</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>列印</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>重新啟動通知</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>程式將自動重新開啟。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>無法將測試網格以工作儲存到資料庫。其他程式可能正在使用資料庫，或磁碟已滿。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>如果錯誤持續發生，請聯絡 Talvex 支援。</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>未能以這些設定產生測試網格：</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>%1 的列印佇列中有 %2 個列印，可能未被傳送。請檢查已送達機器的內容，並重新列印其餘項目。</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>工作未列印</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>已找到定位標記，但無法儲存工作在標記上的位置，因此工作未列印。其他程式可能正在使用資料庫：請重新列印此工作。</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>這些列印已向 %1 提出，但不確定是否已送達機器：%2。請檢查已送達機器的內容，並重新列印其餘項目。</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>這些工作要放入的群組已在此期間被移除；未移動任何工作。</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>一個選取的工作已在此期間被移除；它未被移動。</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>列印錯誤</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>工作「%1」未列印：在其列印開始前已選擇了另一台機器。請選擇該機器，然後再次列印工作。</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>工作「%1」未列印，因為無法將其變更儲存到資料庫。請再次儲存工作，然後再列印。</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>未儲存的變更</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>无法保存更改。%1 将在更改保存后或编辑器在不保存的情况下关闭后结束。</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>另有 %1 个，均已在程序日志中列出</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>材料資訊</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>編輯資訊</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>子資料夾</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>備註</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>由 %1 提供</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>在此輸入備註</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>雕刻</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>填充線</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>向量</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>訊息</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>不再顯示此訊息？</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>按一下以查看進階選項</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>進階選項</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>啟用倒數計時</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>倒數計時可防止使用者立即關閉訊息方塊，讓 Talvex 能清楚傳達問題的解決方法。除非您是進階使用者，否則請勿停用。</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>移動選取範圍</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>新增填充線角度陣列</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>填充線陣列 %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>度</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>起始</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>增量</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>數量</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>傳送至 JM</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>捨棄</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>無法將工作「%1」儲存到資料庫；對它所做的變更未被儲存。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>如果錯誤持續發生，請聯絡 Talvex 支援。</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard 錯誤</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>無法開啟檔案進行讀取。</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>資料庫錯誤</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>資料庫無法新增項目至：%1。</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>工作資料</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>新工作</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>工作「%1」已保留，將於資料庫可用時立即儲存。</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>無法將列印工作「%1」寫入磁碟。</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>正在捨棄工作。</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>列印工作是空的：不含任何列印資料。</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>列印工作「%1」是空的：不含任何列印資料。</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>工作已保留，將於下次啟動時重新接收。</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>工作太大：其圖形有超過 %1 個部分，超出 Job Manager 能開啟的範圍。</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>工作已在 Dashboard 中取消。</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>工作已保留，待有足夠空間時將立即重新接收。</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>列印系統會保留此工作，稍後再次傳送。</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>無法將列印工作寫入磁碟。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>無法讀取圖稿的部分內容，這些內容未納入工作：</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>無法讀取工作「%1」圖稿的部分內容，這些內容未納入其中：</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>無法接收列印工作：同時開啟的檔案太多。</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>無法接收列印工作「%1」：同時開啟的檔案太多。</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>工作「%1」已保留；其資料庫檔案已被移除，將於儀表板再次啟動時儲存。</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>全部</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation>向量</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>雕刻</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>影像</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>貼上的項目</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>選取範圍</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>貼上</translation>
        </message>
    </context>
    <context>
        <name>PowerTag</name>
        <message>
            <source>Watt</source>
            <translation>瓦</translation>
        </message>
    </context>
    <context>
        <name>PreviewManager</name>
        <message>
            <source>Engrave</source>
            <translation>雕刻</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>向量</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>攝影機工作只能有一頁。</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Sorvek 的攝影機工作僅支援透過 %1 進行。</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>按一下 %1 按鈕將工作儲存到 %2，之後即可在該處列印。</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>傳送至 JM</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>縮小</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>放大</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>符合視窗</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>符合工作台</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>未選取雷射系統。</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>此頁已略過，不會列印</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>請開啟 %1，並確認 %2 分頁中至少有一台雕刻機。</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>雷射系統</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>如果已有一台或多台雕刻機，請確認已選取其中一台。</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>勾選頁碼旁的核取方塊即可重新啟用此頁</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>開啟 %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>處理程序</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>選取範圍</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>頁面：</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>列印頁面</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>編輯</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>平移</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>選取工具</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>輔助線</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>還原為原始圖形</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>復原</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>群組項目</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>取消群組</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>水平翻轉</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>垂直翻轉</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>等比例縮放寬度與高度</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>分別縮放寬度與高度</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>邊界</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>攝影機</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>暫停頂部攝影機影像。</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>開始頂部攝影機影像。</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>重新連線到視覺系統</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>%1 視覺控制</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>增強圖稿對比</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>複製背景影像</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>使用 %1 查看更多細節</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>不再顯示</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>輸入的直徑大於允許的最大直徑。直徑已降為最大值。</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>直徑</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>最大直徑</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>列印警告</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>上傳列印檔</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>上傳</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>偵測到不適當的列印檔</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Job Manager 列印記錄</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>顯示更多</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>列印佇列</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>沒有等待列印的工作...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>列印錯誤</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>無法快速列印多頁的 Pexo 工作。</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>定位標記錯誤</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>沒有可搜尋的定位標記。</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>有定位標記位於機器工作台外或太靠近邊緣。為避免機器碰撞，目前的工作已取消。</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>不相容的機器</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>目前的雷射系統無法搜尋定位標記。為避免進一步問題，目前的工作已取消。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>無法列印工作，因為它已不在資料庫中。其他程式可能已在此期間將其移除。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>如果錯誤持續發生，請聯絡 Talvex 支援。</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>目前還無法尋找定位標記：系統資源不足。可以讀取工作時會立即尋找。</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>列印錯誤</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>找不到要列印的工作。</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>此版本不提供校正列印檔。</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>韌體錯誤</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>選取的檔案不存在。</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>無法開啟選取的檔案。</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>選取的檔案是空的。</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>韌體更新</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>正在將新的韌體檔案傳送到機器。</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>請在「%1」視窗查看列印進度。韌體傳送完成後，請依照雕刻機上的指示操作。</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>列印佇列</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>正在等候佇列中的其他項目。</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>無法讀取工作「%1」的圖稿。此工作未列印。</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>要列印工作「%1」的機器已不再設定。工作未列印。</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>無法讀取工作「%1」的設定。此工作未列印。</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>列印「%1」的機器在傳送列印前已從機器清單中移除。列印未傳送。</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>在傳送列印「%2」之前，機器「%1」已變更為另一型號。列印未傳送；請重新列印此工作。</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>列印「%1」未傳送：程式在輪到它之前已結束。</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>要列印校正圖樣的機器已不再設定。圖樣未列印。</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>要傳送檔案的機器已不再設定。檔案未傳送。</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>在傳送列印「%2」之前，機器「%1」的場域尺寸已被縮小。列印未傳送；請重新列印此工作。</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>列印「%1」未傳送：無法啟動傳送它的執行緒（系統資源不足）。請重新列印此工作。</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>列印未記錄</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>工作「%1」已傳送到機器「%2」，但此次列印未記錄在工作的列印歷史與機器的工作歷史中。磁碟可能已滿，或其他程式正在使用資料庫。</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>這些工作已傳送到各自的機器，但這些列印未記錄在工作的列印歷史與機器的工作歷史中。磁碟可能已滿，或其他程式正在使用資料庫。</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>机器“%1”的激光源在打印“%2”发送之前已被更改。打印未发送；请重新打印该作业。</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>仪表板在发送这些打印时意外结束。它们可能已到达各自的机器，但未记录在作业的打印历史和机器的作业历史中。再次打印之前，请在机器上确认它们是否已打印：</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>無法讀取工作「%1」圖稿的部分內容，這些內容未納入其中：</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>第 1 页（共 %1 页）已送达机器，其余页面未送达</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>第 1 至 %1 页（共 %2 页）已送达机器，其余页面未送达</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>打印“%1”的机器在发送打印时已从机器列表中移除：%2。</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>机器“%1”在发送打印“%2”时被更改为另一型号：%3。</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>机器“%1”的激光源在发送打印“%2”时被更改：%3。</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>机器“%1”的工作区域在发送打印“%2”时被改小：%3。</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>程序在发送打印“%1”时结束：%2。</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>程序在这些打印到达其机器之前已结束。它们未被发送；请重新打印：</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>第 1 页（共 %1 页）已送达机器，其余页面未送达</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>第 1 至 %1 页（共 %2 页）已送达机器，其余页面未送达</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>“%1” 发送到 %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>第 %1 页（共 %2 页）可能已到达机器；之前的页面已到达，之后的页面未发送</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>程序在这些打印等待机器确认时结束。每台机器都已收到完整的打印，可能仍会打印它：它未被记录为已打印，也不会再次发送。再次打印之前，请在机器上检查是否已打印：</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>打印未确认</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>從選取範圍建立處理程序</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>刪除 %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>處理程序</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>合併處理程序</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>將項目移至處理程序</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>依色彩分割</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>無法依色彩分割此處理程序。</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>請確認此處理程序中有多種色彩。</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>依細線分割</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>無法依細線分割此處理程序。</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>請確認有些物件具有細線外框，有些物件具有填色或粗外框。</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>填充線</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>匯入工作設定</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>匯入材料設定</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>部分所选对象未移至此流程。</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>矢量流程只切割轮廓：没有轮廓的填充对象和图像保留在原处。</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>刪除 %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>處理程序</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>匯入材料設定</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>匯出至材料</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>分割依據</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色彩</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>細線</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>合併至</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>正在完成處理程序。</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>正在初始化處理程序。</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>正在產生處理程序資料 %1/%2。</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>建立處理程序</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>編輯處理程序查詢</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>處理程序名稱</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>新增處理程序</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>請輸入名稱。</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>處理程序類型</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>依下列條件選取物件...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>選取範圍</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>其他所有項目</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>僅色彩</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>僅影像</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>僅細線</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>僅填色</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>色彩與細線</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>色彩與填色</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色彩</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>此查詢與下列查詢衝突</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>更多資訊</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>當查詢條件不夠明確，或與其他查詢的條件相似時，就可能發生衝突。</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>例如，一個查詢選取所有填色物件，另一個選取所有藍色物件，由於部分藍色物件也可能有填色，因此可能發生衝突。請改為讓查詢選取所有藍色細線物件。</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>色彩</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>細線</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>填色</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>影像</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>選取範圍</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>其他所有項目</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>複雜</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>顯示</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>雕刻</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>向量</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>填充線</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>處理程序為空</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>功率</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>頻率</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>正在計算執行時間...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>執行時間</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 條填充線</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 條填充線</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 設定</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 設定</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>自訂程式</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>顯示</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>提醒</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>資料庫</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>進階選項</translation>
        </message>
        <message>
            <source>About</source>
            <translation>關於</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>預設長度單位</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>按一下 %1 將儲存變更並重新啟動程式。</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>使用最後一個傳送到 %1 或從 %2 列印的工作之設定。</translation>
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
            <translation>每次收到新工作時自動依色彩分割。</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>每次收到新工作時自動依細線分割。</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>每次收到新工作時自動依色彩與細線分割。</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>新工作設定</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>先前的設定</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>依色彩分割</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>依細線分割</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>依色彩與細線分割</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>一或多個雷射系統已設定預設工作設定項目。將自動匯入這些工作設定，而非使用上述方法。</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>自動開啟 %1</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>開啟此選項時，按一下 %1 會自動開啟 %2。</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>傳送至 JM</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>列印後捨棄</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>開啟此選項時，按一下 %1 會捨棄工作。</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>列印</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>自動延伸邊界</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>新工作的可列印範圍自動延伸至整個工作台。</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>儲存後關閉</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>開啟此選項時，按一下 %1 會關閉工作編輯對話方塊。</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>列印後關閉</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>下列操作時顯示確認...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>刪除機器</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>刪除資料夾</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>刪除子資料夾</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>刪除工作/材料</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>管理資料庫內容</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>備份資料庫</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>還原資料庫</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>壓縮資料庫</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>清除整個資料庫</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>清除所有工作</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>清除未分類</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>清除 Dashboard 工作</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 版權所有。</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>建置日期</translation>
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
            <translation>Proxy 解決方案</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>此選項可修正使用 Proxy 網路造成的問題。</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>停用攝影機</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>此選項會停用所有攝影機功能。</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>開啟影像</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>此選項決定是否在工作編輯對話方塊中顯示影像。可使用工作編輯對話方塊中的 %1 選項切換影像。</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>影像</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>細線門檻</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>依細線分割處理程序時，粗細小於或等於此值的路徑視為細線。</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>英寸</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>公分</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>公釐</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>線段接合</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>分離空白</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>標準色彩</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>確定</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_ProcessType</name>
        <message>
            <source>Off</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>雕刻</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>填充線</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>向量</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Watts</source>
            <translation>瓦</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>未安裝</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>使用者已連線</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>正在進行校正處理，無法連線到視覺系統。</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>機器設定為 %1，但找到 %2 台頂部攝影機。請確認機器設定正確。</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>要將使用者「%1」從視覺系統中斷連線嗎？</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>填充線 %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>程式錯誤</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 只能透過 %2 啟動。</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard 錯誤</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>%1 已在執行中。請關閉現有的執行個體後再試一次。</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>工作已中止。</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>無法寫入資料夾 %1，因此 %2 無法啟動。</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>無法在資料夾 %2 中建立 %1 的本機連線，因此 %1 無法啟動。</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>%1 同時最多只能開啟 %2 個檔案，不足以啟動。請提高此限制 (ulimit -n)，然後再次啟動 %1。</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>%1 的當機偵測系統無法啟動，因此 %1 無法啟動。</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>還原資料庫期間無法開啟 Job Manager。程式重新啟動後它便會開啟。</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>程式即將結束。</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>OpenGL 不相容</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>目前的顯示卡驅動程式不支援 OpenGL。</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>目前的顯示卡驅動程式不支援 OpenGL 3.0 或更新版本。</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>程式發生未預期的錯誤</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>已建立當機記錄</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>請使用程式設定對話方塊中的疑難排解工具（按一下 %1 圖示）回報此問題。</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>心跳</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>無法將變更儲存到資料庫。其他程式可能已在此期間移除了該項目。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>如果錯誤持續發生，請聯絡 Talvex 支援。</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>無法將變更儲存到資料庫。其他程式可能正在使用資料庫，請重試。</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>無法將變更儲存到資料庫，請重試。</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>刪除確認</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>確定要刪除此資料夾嗎？</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 及此資料夾內的所有項目與子資料夾將被永久刪除。</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>確定要刪除此子資料夾嗎？</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 及此子資料夾內的所有項目將被永久刪除。</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>確定要刪除此項目嗎？</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>刪除確認</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>首次列印</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>另存為新項目</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>不存在的機器</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>無法匯入材料：無法從資料庫讀取。其他程式可能已在此期間將其移除。</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>無法匯入工作設定：無法從資料庫讀取。其他程式可能已在此期間將其移除。</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>無法匯入材料：其他程式已在此期間將其變更為另一種類的材料。</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>請選擇有效的子資料夾來儲存。</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>請選擇有效的資料夾來儲存。</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>無法匯入工作設定：其儲存的設定已損壞或為空。</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>無法匯入材料：其儲存的設定已損壞或為空。</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>無法匯入工作設定：下列設定沒有有效的值：%1。</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>無法匯入材料：下列設定沒有有效的值：%1。</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>資料尚未完整儲存到資料庫，因此無法列印工作。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>如果錯誤持續發生，請聯絡 Talvex 支援。</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>無法將工作儲存到資料庫。其他程式可能已在此期間將其移除；變更仍保留在工作編輯器中。</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>無法將工作儲存到資料庫；變更仍保留在工作編輯器中。</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>無法將工作的圖稿儲存到資料庫。其他程式可能已將其移除或正在使用資料庫；變更仍保留在工作編輯器中。</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>無法將工作「%1」儲存到資料庫。其他程式可能已在此期間將其移除；對它所做的變更未被儲存。</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>無法將工作「%1」儲存到資料庫；對它所做的變更未被儲存。</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>無法將工作「%1」的圖稿儲存到資料庫。其他程式可能已將其移除或正在使用資料庫；對它所做的變更未被儲存。</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>問題開啟期間，此工作已被移動或移除；未刪除任何內容。</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>無雷射</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>波形</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>延伸</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>機器動作目前還無法開始：系統資源不足。可以開始時會立即開始。</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>選取範圍</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>您即將編輯複雜的處理程序查詢。只能建立或編輯簡單查詢。</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>儲存變更後，複雜查詢將被覆寫。</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>要繼續嗎？</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 設定</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>疑難排解</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>開啟 %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>列印佇列</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>備份資料庫</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>資料庫壓縮</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>正在壓縮...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>先前的工作資料可能未完整儲存到資料庫。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>如果錯誤持續發生，請聯絡 Talvex 支援。</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>重新啟動通知</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>正在關閉程式。</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>程式將自動重新開啟。</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>資料庫檔案</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>未選取檔案</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>儲存資料庫</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>資料庫備份錯誤</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>無法備份資料庫。</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>資料庫可壓縮 %1</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>要壓縮資料庫嗎？</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>這可能需要幾分鐘，並需要重新啟動程式。</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>資料庫壓縮失敗。</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>資料庫備份要求</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>還原為先前的資料庫檔案前，要先備份此資料庫嗎？</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>正在取消還原程序。</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>開啟資料庫檔案</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>資料庫還原錯誤</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>無法還原資料庫。</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>檔案 %1 不存在。</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>刪除確認</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>確定要刪除整個資料庫的內容嗎？</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>確定要刪除資料庫中的所有工作嗎？</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>確定要刪除資料庫中所有佇列中的工作嗎？</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>確定要刪除資料庫中所有未分類的工作嗎？</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>資料庫即將更新。建議您先備份資料庫。</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>繼續之前要備份資料庫嗎？</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>偵測到較新的資料庫。為避免損毀，現有資料庫將先備份再移除。</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>要繼續嗎？</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>不相容的資料庫</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>無法刪除主要資料庫。</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>無法刪除設定資料庫。</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>資料庫錯誤</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>無法讀取的資料庫</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>無法讀取資料庫的版本，因此資料庫既無法使用也無法更新。為避免損毀，現有資料庫將先備份再移除。</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>資料庫更新錯誤</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>無法更新資料庫：其資料表與其版本不符。資料庫維持原狀。</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>更新前無法複製資料庫。資料庫維持原狀。</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>更新的某個步驟失敗。</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>資料庫更新失敗，且無法還原資料庫（%1）。更新前的副本為 %2。</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>資料庫更新失敗。資料庫已還原至更新前的狀態。</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>無法清除資料庫。</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Job Manager 未關閉。</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>資料庫還原</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>以下列印到套件中的工作不在還原的資料庫中；請重新列印：</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>資料庫已清除，但無法重設程式設定。</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>以下列印到套件中的工作在還原的資料庫中，但不含備份之後對它們所做的變更：</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>無法啟動 Job Manager。</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>数据库正被另一个程序使用。请关闭该程序，然后重新启动仪表板。数据库保持原样。</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>无法写入数据库文件，因此无法更新。数据库保持原样。</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>無法讀取被取代資料庫中的所有工作。自備份以來列印到套件中的工作可能不在還原的資料庫中；如果缺少，請重新列印。</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard 錯誤</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>仪表板的可打开文件已用尽。作业管理器和打印机驱动程序暂时无法连接到它，发送给它的打印作业正在等待。请关闭不需要的程序；文件释放后，等待中的打印作业将会传入。</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>資料庫更新失敗。資料庫已還原至更新前的狀態，但更新所變更的設定尚無法復原；下次啟動時將再次嘗試。</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>存放数据库的磁盘已满，因此无法读取数据库。请在磁盘上腾出空间，然后重新启动仪表板。数据库保持原样。</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>材料庫</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>無法以程式隨附的材料庫取代目前使用中的材料庫，將繼續使用現有的材料庫。</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>無法放置程式隨附的材料庫：現在新增的機器將不會取得其中任何材料設定。</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>程式的安裝可能已損壞：請重新安裝。</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>磁碟可能已滿：請騰出空間後重新啟動 Dashboard。</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>已在运行的 %1 没有响应：它可能正忙或正在关闭。请稍后再次启动 %1。</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Dashboard 在資料庫被 %1 取代之前就已結束：目前使用的是還原之前的資料庫。若要使用該檔案，請再次還原。</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Dashboard 在資料庫備份到 %1 之前就已結束：請再備份一次。</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>還原資料庫期間無法開啟 Job Manager。程式重新啟動後它便會開啟。</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>另一個程式正在使用 Dashboard 的連線 %1。在此期間，來自印表機驅動程式的列印與 Job Manager 可能無法到達 Dashboard。請關閉該程式；連線一旦空出，Dashboard 就會接管。</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Dashboard 無法開啟其連線 %1：%2。在能夠開啟之前，來自印表機驅動程式的列印與 Job Manager 無法到達 Dashboard；它會持續嘗試。</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>最近變更</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>我們最近做了一些重要變更！</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>空氣輔助的預設值已變更：</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>新的雕刻處理程序預設關閉空氣輔助，新的向量處理程序預設開啟空氣輔助。</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>這只影響 %1 系統。其他系統不受影響，若有空氣輔助，一律預設關閉。</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>先前在 %1 系統中，所有處理程序預設開啟空氣輔助。</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>移動參考點</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>調整選取範圍大小</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>旋轉選取範圍</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>另存新檔</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>請輸入名稱。</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>機器</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>沒有雷射系統</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>資料夾</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>沒有資料夾</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>至少需要一個資料夾可供選擇。</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>請選擇有效的資料夾來儲存。</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>子資料夾</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>沒有子資料夾</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>至少需要一個子資料夾可供選擇。</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>請選擇有效的子資料夾來儲存。</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>搜尋</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>取消搜尋</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>標準</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>建立時間</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>上次列印</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>依字母排序</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>錯誤碼</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>錯誤內容</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>連線錯誤</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>與雕刻機通訊時發生錯誤。</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>移動節點</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>填充線 %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>網格為 %1 x %2 英吋；機器工作台為 %3 x %4 英吋。</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>網格為 %1 x %2 %3；機器工作台為 %4 x %5 %3。</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>工作產生器</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>快速產生樣本格線</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>小</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>大</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>雕刻</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>填充線</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>向量</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>功率</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>頻率</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>波</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>厚度</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>解析度</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>網點化</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>間距</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>角度</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>度</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>次數</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>已產生 X：%1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>已產生 X：%1 / Y：%2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>資料夾</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>子資料夾</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>格線屬性</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>元素大小</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>欄</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>列</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>自動對焦</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>輸出位置</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>中央</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>左上</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>場域大小</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>處理程序類型</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>循環</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>雷射</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>X 軸</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>最小</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>最大</translation>
        </message>
        <message>
            <source>Y Axis</source>
            <translation>Y 軸</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>灰階</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>向量格線</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>單向</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>填充線類型</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>掃描</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S 形掃描</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>單方向</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>外框</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorWorker</name>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>目前還無法產生測試網格：系統資源不足。可以產生時會立即產生。</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>沒有可匯入的材料。</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>最高速度取決於旋轉軸的最高速度和所放物件的直徑。</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>此速度限制不適用於角度為零的填充線圖樣。</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>功率</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>頻率</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>波</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>最小值</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>最大值</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>墨水</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>基底</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>空的子資料夾</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>按一下這裡，在資料庫中新增自訂項目。</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>按一下這裡，從未分類資料夾快速新增項目。</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>按一下以最小化</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>按一下以展開</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 個項目</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>上移 %1</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>子資料夾</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>下移 %1</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>編輯 %1 名稱</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>刪除 %1</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>新項目</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>來自未分類</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>產生</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>接受</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>此工作中的色彩超過 %1 種。</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>要繼續嗎？</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>要繼續嗎？</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>開啟</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>所有檔案 (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>選取檔案</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>選擇韌體檔案</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>按鈕</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>開啟</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>開啟</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>轉換項目</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>偵測到無效的電子郵件</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>我們無法驗證此電子郵件地址，要變更嗎？</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>疑難排解報告</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>無法將備註加入疑難排解套件。</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>無法開啟說明檔案所在的資料夾。說明檔案位於：</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>目前還無法製作疑難排解套件：系統資源不足。可以製作時會立即製作。</translation>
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
            <translation>偵測到當機</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>疑難排解</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>建立說明檔</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>產生報告</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>我們偵測到 %1 最近曾當機。建議您產生說明檔並直接上傳至 Talvex，協助我們在日後的版本中修正問題。</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>包含資料庫（建議）</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>將收集所有工作資料</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>包含 %1 的機器記錄（建議）</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>收集 %1 的進階記錄</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>備註</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>客戶電子郵件</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>電子郵件地址無效</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>報告大小</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>要如何處理產生的報告？</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>直接上傳至 Talvex</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>建議</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>手動傳送給 Talvex</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>正在建立報告...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>正在上傳報告...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>說明檔已成功上傳。請將下方代碼提供給 Talvex 支援。</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>說明檔代碼</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>已產生 Talvex 說明報告，但尚未上傳至 Talvex 支援。</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>請透過電子郵件或檔案分享服務，將此說明檔傳送給 Talvex 支援，以便盡快提供解決方案。</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>按一下下方按鈕以檢視產生的 Talvex 說明檔。</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>檢視 %1</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Talvex 說明報告</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>頂部攝影機</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>鏡頭滑座攝影機</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>即時影像</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>複製背景影像</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>左：</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>右：</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>接受自動對焦</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>視覺系統運作正常。</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Vuro HD+ 模式正在運作中。</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Vuro HD+ 模式正在初始化。</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>未偵測到視覺系統。</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>請確認雷射系統已開機。</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>視覺系統正在連線。</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>視覺系統正在嘗試連線，請稍候幾秒。</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>視覺系統中有一或多則錯誤訊息。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>如果錯誤持續發生，請聯絡 Talvex 支援。</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>正在重設視覺系統。</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>正在設定視覺系統。</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>視覺系統正在更新。這可能需要幾分鐘。請勿關閉機器。</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>一或多台攝影機尚未校正。</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>請執行攝影機校正。</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>其他人目前已連線到視覺系統。</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>視覺系統錯誤</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>視覺系統</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>未偵測到 USB 連線。</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>請確認 USB 纜線已確實連接雷射系統和電腦。在 %1 上執行視覺工作需要 USB 連線。</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>機器忙碌中。</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>視覺系統</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>視覺系統錯誤</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>重新連線</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>疑難排解錯誤</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>無法建立套件...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>選取項目</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>選取子資料夾</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>外框</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S 形掃描</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>單方向</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>掃描</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>未分類的工作</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>所有工作資料夾</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>暫存工作</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>未分類的設定</translation>
        </message>
    </context>
</TS>
