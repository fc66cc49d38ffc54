<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>작업 정리</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>미분류 작업에서 옮길 작업을 모두 선택하세요</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemDialog</name>
        <message>
            <source>New Laser System</source>
            <translation>새 레이저 시스템</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>다음</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>잘못됨</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>설치 안 됨</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>건너뛰기</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>네트워크의 시스템</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>네트워크에서 시스템을 찾는 중</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>네트워크에서 레이저 시스템을 찾을 수 없습니다!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>조각기가 켜져 있고 이더넷 또는 USB로 연결되어 있으며 최신 펌웨어인지 확인하세요.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>이 기능은 다음 유형의 조각기에서는 작동하지 않습니다</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>원본</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>내 시스템이 목록에 없음</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>직접 추가</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>시스템 시리즈 선택</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>모델 선택</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>설치된 %1 레이저를 선택하세요</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>인쇄 정보 입력</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 주소</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>대신 %1 선택</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>인쇄 드라이버</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>추가 정보 입력(선택 사항)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>일련번호</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>설정 메뉴에 표시되는 일련번호입니다.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>기계 뒷면에 인쇄된 일련번호가 아닙니다.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexo 시스템 설치됨</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>필드 크기</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>이 레이저 시스템의 이름을 지정하세요</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>레이저 시스템에는 이름이 있어야 합니다</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>레이저 시스템 이름은 고유해야 합니다</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>%1 레이저</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>대신 %1 사용</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>기타</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>성공!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>선택한 기계에 연결할 수 없습니다. 기계가 켜져 있는지 확인하세요.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>기계에서 작업을 실행할 수 없습니다. 기계 펌웨어를 업데이트해야 할 수 있습니다.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>선택한 파일에 접근할 수 없습니다.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>저장된 작업을 백업했습니다.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>설정을 백업했습니다.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>저장된 작업을 복원했습니다.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>설정을 복원했습니다. 레이저 시스템을 다시 시작하세요.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>스크린샷을 저장했습니다.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>선택한 파일이 백업 아카이브가 아니거나 손상되었습니다. 기계로 아무것도 전송되지 않았습니다.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>두께</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>플런저</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>문제 해결</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 설정</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>인쇄 대기열</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>카메라 시스템</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>보정</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>상부 카메라 보정</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>렌즈 카메라 보정</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>실시간 영상</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>상부 카메라</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>렌즈 캐리지 카메라</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>렌즈 카메라 보정</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>상부 카메라 보정</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>진행</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>녹색 원이 왼쪽 위에 오도록 보정 타깃을 작업대에 놓고 덮개를 닫으세요.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>%1의 상부 카메라를 보정합니다.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>준비되면 진행을 누르세요.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>상부 카메라를 보정하는 중...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>몇 분 정도 걸릴 수 있습니다.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>6 x 6인치 패턴이 들어갈 만큼 큰 소재를 작업대 왼쪽 위에 놓으세요.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>보정 패턴을 %1(으)로 보냅니다.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>보내려면 진행을 누르세요.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>보정 패턴을 기계로 보냈습니다. 기계에서 작업을 시작하세요.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>패턴 조각이 끝날 때까지 기다리고 소재는 그대로 두세요.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>캐리지가 보정 표시로 이동하여 조각된 패턴을 찾는 중...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>보정을 시작하는 중...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>정렬 마크 %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>인쇄 미리 보기에서 분홍색으로 강조된 마크에 해당하는 정렬 마크를 영상에서 선택하세요.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>확인 후 인쇄</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>벡터 오버레이가 의도한 벡터 커팅과 거의 일치하는지 확인하세요. 빠른 검색으로 모든 정렬 마크의 정확한 위치를 찾아 가장 정확하게 커팅합니다.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>잠시 기다려 주세요...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>정렬 마크의 정확한 위치를 찾는 동안 기다려 주세요...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>진행</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>이전 단계</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>다른 마크 선택</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>미리 보기 크기 복원</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>미리 보기 축소</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>빨강</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>초록</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>파랑</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>진한 빨강</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>진한 초록</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>진한 파랑</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>노랑</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>마젠타</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>시안</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>진한 노랑</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>진한 마젠타</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>진한 시안</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>검정</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>90% 회색</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>80% 회색</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>70% 회색</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>60% 회색</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>50% 회색</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>40% 회색</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>30% 회색</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>20% 회색</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>10% 회색</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>CMYK 빨강</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>CMYK 초록</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>CMYK 파랑</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>CMYK 노랑</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>CMYK 마젠타</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>CMYK 시안</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>CMYK 검정</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>CMYK 90% 회색</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>CMYK 80% 회색</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>CMYK 70% 회색</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>CMYK 60% 회색</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>CMYK 50% 회색</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>CMYK 40% 회색</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>CMYK 30% 회색</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>CMYK 20% 회색</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>CMYK 10% 회색</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>잘못됨</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>다시 시작 알림</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>변경 사항을 적용하려면 프로그램을 다시 시작해야 합니다.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>지금 프로그램을 다시 시작하시겠습니까?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>설정을 저장할 수 없습니다. 다른 프로그램이 구성을 사용 중일 수 있습니다. 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>설정을 저장할 수 없습니다. 디스크가 가득 찼을 수 있습니다. 공간을 확보한 후 다시 시도하십시오.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>보조선 만들기</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>%1 숨기기</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>%1 표시</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 열기</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>인쇄 대기열</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 설정</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>종료(권장하지 않음)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>인쇄 작업을 받는 중입니다!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>%2페이지 중 %1페이지 인쇄 중</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>%1에 연결하는 중.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>지정한 IP 주소에 연결할 수 없습니다: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>프록시 해결 방법</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 설정</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>고급 옵션</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>%1 옵션을 켜야 할 수 있습니다. %2에서 %1 옵션을 켜세요.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>%1 KB를 %2(으)로 보내는 중.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>인쇄 파일 전송을 마쳤습니다.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>%2 KB 중 %1 KB를 보냈습니다.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>오류가 발생했습니다.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>인쇄 오류</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>지정한 드라이버에 연결할 수 없습니다: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>인쇄 파일을 %1(으)로 보낼 수 없습니다: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>인쇄 파일 "%1"이(가) 비어 있습니다. %2(으)로 보낸 것이 없습니다.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>인쇄 "%3"의 %2쪽 중 %1쪽이 %4(으)로 모두 전송되지 않았습니다.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>인쇄 "%1"이(가) %2(으)로 모두 전송되지 않았습니다.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>이름 %1을(를) %2초 안에 네트워크에서 조회하지 못했습니다.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>기계가 인쇄 데이터 수신을 멈췄습니다.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>기계가 제시간에 응답하지 않았습니다.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>기계가 인쇄를 거부했습니다.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>기계가 인쇄 데이터를 모두 받기 전에 연결을 끊었습니다.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>기계의 네트워크 쪽은 인쇄 데이터를 모두 받았지만, 기계가 이를 읽었는지 확인하지 않았습니다. %1초 안에 연결을 끝내지 않았습니다. 여전히 인쇄될 수 있으니 작업을 다시 인쇄하기 전에 기계에서 확인하십시오.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>새 인쇄 작업을 받도록 요청하자 기계가 %1(으)로 응답했습니다. 사용 중이거나 준비되지 않았을 수 있습니다. 기계를 확인한 다음 작업을 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>인쇄 작업의 이름과 설명에 기계가 %1(으)로 응답했습니다. 작업을 다시 인쇄하십시오. 다시 거부되면 기계를 다시 시작하십시오.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>인쇄 파일 크기(%2 KB)를 알리자 기계가 %1(으)로 응답했습니다. 파일을 저장할 공간이 없을 수 있습니다. 완료된 작업을 기계 메모리에서 삭제한 다음 작업을 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>인쇄 파일을 받은 후 기계가 %1(으)로 응답했습니다. 기계를 확인한 다음 작업을 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>기계가 인쇄 파일을 받는 도중, 모두 받기 전에 %1(으)로 응답했습니다. 기계를 확인한 다음 작업을 다시 인쇄하십시오.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>참고: 인쇄가 취소되었습니다. 이 작업은 레이저 시스템으로 보내지지 않습니다.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>인쇄 데이터 생성 오류</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>처리되지 않은 오류가 발생했습니다.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>오류가 계속되면 Talvex 지원팀에 문의하세요.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>조각 데이터를 생성하는 중.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>이 레이저 시스템에서는 %1 데이터를 생성할 수 없습니다.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>조각</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>펜스를 만들려면 벡터 프로세스가 하나 이상 있어야 합니다.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>이 스탬프 작업에 유효한 펜스를 지정하세요.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>벡터 윤곽을 계산하는 중.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>해칭할 채워진 영역을 확인할 수 없습니다.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>채워진 영역을 모두 확인하는 중.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>해치</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>%2페이지 중 %1페이지를 생성하는 중.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>이 작업을 인쇄하는 데 잘못된 변환이 지정되었습니다.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>이 작업의 모든 프로세스가 꺼져 있거나 비어 있습니다. 인쇄하기 전에 비어 있지 않은 프로세스를 하나 이상 켜세요.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>스탬프 및 3D 작업은 파이버 프로세스와 함께 인쇄할 수 없습니다.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>이 작업이 작업대에 맞지 않습니다. 올바른 기계에서 다시 인쇄하거나, 카메라 작업이면 정렬 마크를 다시 검색하세요.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>작업 "%2"의 %1페이지에 있는 그림을 완전히 읽을 수 없습니다. 데이터가 손상되었거나 잘렸습니다.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>이 작업의 일부가 작업 영역 밖에 있어 전체가 인쇄되지 않습니다.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>데이터베이스 업데이트 중</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>숨기기</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>기계 업데이트 중...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>작업 테이블 업데이트 중...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>설정 업데이트 중...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>설정 폴더 테이블 업데이트 중...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>설정 테이블 업데이트 중...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>작업 설정 업데이트 중...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>작업 데이터 업데이트 중...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>작업 데이터 마무리 중...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>해치 설정 업데이트 중...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>소재 설정 업데이트 중...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>중복된 소재 설정 제거 중...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>작업 설정 변환 중...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>테이블 값 이름 변경 중...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>작업 설정 폴더 업데이트 중...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>작업 폴더 업데이트 중...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>%1 삭제</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>항목</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>인쇄</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>대화 상자</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>설명</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>다른 이름으로 저장</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>다음</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>직접 인쇄</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>업로드</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>현재 기계</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>선택된 드라이버 없음</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>인쇄 파일</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>없음</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>표준</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>%1에 작업이 없습니다.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 설정</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 열기</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>인쇄 대기열</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>프로세스가 비어 있음</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>설정 편집</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>해칭 간격 %1 mm는 테스트 그리드에 해칭 선이 너무 많습니다(최대 %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>테스트 그리드의 셀이 %1개가 됩니다. 테스트 그리드의 셀은 최대 %2개입니다.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>값 %1이(가) 최솟값 %2보다 작습니다</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>값 %1이(가) 최댓값 %2보다 큽니다</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>길이가 %1보다 작습니다</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>길이가 %1보다 큽니다</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>%1보다 작습니다</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>%1보다 큽니다</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>지정한 기계에서는 조각을 사용할 수 없습니다: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>지정한 기계에서는 회색조 3D 디더링을 사용할 수 없습니다: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>잘못된 조각 해상도가 지정되었습니다: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>공정에 예기치 않은 초점 값이 있습니다. 자동 초점이 켜져 있으면 모든 공정의 초점 값을 설정해야 하고, 꺼져 있으면 어떤 값도 설정하지 않아야 합니다.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>최솟값</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>최댓값</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>잘못된 형식</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>잘못된 숫자</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>작업 설정 내보내기</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>설정 이름</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>빈 프로세스 내보내기</translation>
        </message>
        <message>
            <source>No</source>
            <translation>아니요</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>예</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>소재로 내보내기</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>설정 이름</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>펌웨어 업로드</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>업로드</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>펌웨어 파일</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Hex 파일 (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>현재 기계</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>선택된 드라이버 없음</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>hex 파일이 위에서 선택한 기계용인지 확인하세요</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>감지된 버전:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>체크섬이 일치하지 않습니다! 파일이 손상되었습니다.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>이 hex 파일은 선택한 기계와 맞지 않습니다.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>선택한 파일을 열 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>위로 이동</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>아래로 이동</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 삭제</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>폴더</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>%1 이름 편집</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>폴더 추가</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>수락</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>작업을 폐기하는 중입니다.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>%1 실행 파일을 찾을 수 없습니다.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>%2 설치 폴더에서 %1을(를) 실행하세요.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>파일 구문 분석기를 시작할 수 없습니다.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>작업 데이터가 비어 있습니다!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>작업 구문 분석기에서 알 수 없는 오류가 발생했습니다.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>작업 구문 분석기에서 오류가 발생했습니다!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>작업이 너무 큽니다: 도면이 %1 MB를 넘습니다.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>작업이 변환기의 시간 제한(%1초)을 넘겨 중지되었습니다.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>인쇄 데이터가 PostScript가 아닙니다.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>작업을 변환할 수 없습니다.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>작업은 보관되며 공간이 생기는 대로 다시 가져옵니다.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>문서가 일부 페이지 이후 오류로 끝났습니다. 오류 전에 만들어진 페이지는 보존되었으며 나머지는 누락되었을 수 있습니다.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>문서가 스스로 알린 끝보다 앞에서 끝납니다: 전송 도중 잘렸습니다. 들어 있는 페이지는 보존되었으며 나머지는 누락되었을 수 있습니다.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>문서 "%1"이(가) 스스로 알린 끝보다 앞에서 끝납니다: 전송 도중 잘렸습니다. 들어 있는 페이지는 보존되었으며 나머지는 누락되었을 수 있습니다.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>문서 "%1"이(가) 일부 페이지 이후 오류로 끝났습니다. 오류 전에 만들어진 페이지는 보존되었으며 나머지는 누락되었을 수 있습니다.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>문서가 프린터에 한 페이지를 %1부보다 많이 요청합니다. 작업은 최대 %1부까지 받습니다.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>작업이 너무 큽니다: 한 페이지를 그리는 데 변환이 사용할 수 있는 것보다 많은 메모리가 필요합니다.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>K5 제어판</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>%1 조각기 구성</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>USB로 연결된 K5 조각기가 없습니다.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>일련번호</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 주소</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>넷마스크</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>게이트웨이</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>X 오프셋</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Y 오프셋</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>각도 조정 (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>작게</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>중간</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>크게</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>점프 (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>레이저 끔 (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>레이저 켬 (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>마킹 (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>폴리곤 (ms)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>이 페이지는 무시되며 인쇄되지 않습니다</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>이 페이지를 다시 사용하려면 페이지 번호 옆의 확인란을 선택하세요</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>기계</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>폴더</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>하위 폴더</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>작업 시간</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>생성일</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>인쇄일</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>미리 보기</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>프로세스</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>고급</translation>
        </message>
        <message>
            <source>History</source>
            <translation>기록</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>메모</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>스냅</translation>
        </message>
        <message>
            <source>View</source>
            <translation>보기</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>결합</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>조각</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>벡터</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>새 프로세스</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>분할 기준</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>색상</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>헤어라인</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>병합 대상</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>최근 인쇄 기록</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>기계 이름</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>여기에 메모 입력</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>작업 설정 가져오기</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>작업 설정 내보내기</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>빠른 인쇄</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>연결</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>연결 해제</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>미리 보기 평균 없음</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>일괄 평균 미리 보기</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>이동 평균 미리 보기</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>적응형 자동 노출 켜기</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>적응형 자동 노출 끄기</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>모두 선택</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>실행 취소</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>다시 실행</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>항목을 프로세스로 이동</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>잘라내기</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>제자리에 붙여넣기</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>복제</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>좌우 뒤집기</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>상하 뒤집기</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 삭제</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>항목</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>항목 그룹화</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>그룹 해제</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>도면을 아직 읽을 수 없습니다: 시스템 리소스가 부족합니다. 읽을 수 있게 되는 즉시 표시됩니다.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>작업이 너무 큽니다: 도면이 %1개가 넘는 부분으로 되어 있어 Job Manager가 열 수 있는 양을 넘습니다.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>도면의 일부를 읽을 수 없어 작업에서 제외되었습니다:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>작업의 도면을 데이터베이스에서 읽을 수 없습니다. 다른 프로그램이 데이터베이스 파일을 제거하거나 바꾸었을 수 있습니다. 작업을 저장하지 말고 닫은 다음 데이터베이스가 돌아오면 다시 여십시오.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>문이 열려 HD+가 중지되었습니다.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>작업대가 움직여 HD+가 중지되었습니다.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>작업이 시작되어 HD+가 중지되었습니다.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>캐리지가 움직여 HD+가 중지되었습니다.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>레이저 시스템에서 사용자가 조작하여 HD+가 중지되었습니다.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>로터리가 연결되어 HD+가 중지되었습니다.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>알 수 없는 이유로 HD+가 중지되었습니다: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>항목 그룹화</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>그룹 해제</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>해치 패턴 %1/%2 생성 중.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>해치 패턴 마무리 중.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>해치 %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>해칭 추가</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>해치 각도 배열</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>위로 이동</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>아래로 이동</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 삭제</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>해치</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>스타일</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>간격</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>각도</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>도</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>패스 횟수</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>%1 모드</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>캐리지가 미리 보기에 보이는 영역을 따라가며 작업 영역의 고해상도 이미지를 제공합니다.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>일련번호</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>오류 내용</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>연결 오류</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>조각기와 통신하는 중 오류가 발생했습니다.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>작업 이름</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>마지막 인쇄</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>제거됨</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>마크 검색</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>정렬 마크의 정확한 위치를 찾는 동안 기다려 주세요...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>참고: 기계가 USB로 연결되어 있고 일련번호가 올바르게 설정되어 있어야 합니다.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>도구 설명</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>작업 설정 항목 불러오기</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>라이브러리 설정 선택</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>가져오기</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>가져올 작업 설정이 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>소재 라이브러리 항목 불러오기</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>라이브러리 설정 선택</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>가져오기</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>조각</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>해치</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>벡터</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>작업 처리 중...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>작업 저장 중...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>데이터 수신 중...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>기계</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>작업에 선택한 폴더가 더 이상 없습니다. 그 사이에 다른 프로그램이 제거했을 수 있습니다. 작업은 미분류 작업에 저장되었습니다.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>작업에 선택한 하위 폴더가 더 이상 없습니다. 그 사이에 다른 프로그램이 제거했을 수 있습니다. 작업은 해당 폴더에 저장되었습니다.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>두 인터록이 모두 열림</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>인터록 %1 열림</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>덮개가 완전히 닫혀 있는지 확인하세요.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>작업 "%1"에 저장하지 않은 변경 사항이 있습니다.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>저장하시겠습니까?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>저장하지 않은 변경 사항</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>자동 초점</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>해상도</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>조각 방향</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>그래픽과 모든 프로세스를 원래 상태로 되돌리시겠습니까?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>그래픽에 대한 이전 변경 사항이 모두 사라집니다. 그래픽은 작업이 처음 %1(으)로 보내졌을 때의 위치로 돌아갑니다</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>되돌리기 확인</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>마지막 인쇄</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>생성일</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>작업 시간</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>계산 안 됨</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>림 방식</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>3조 척</translation>
        </message>
        <message>
            <source>None</source>
            <translation>없음</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>사용자 지정</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>가운데-가운데</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>왼쪽-가운데</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>오른쪽-가운데</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>가운데-위</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>가운데-아래</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>왼쪽 위</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>오른쪽 위</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>왼쪽 아래</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>오른쪽 아래</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>조각 유형</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>표준</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>스탬프</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>벡터 격자</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>복사본</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>중심점</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>X 위치</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Y 위치</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>%1 오프셋</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>양수 값은 중심점을 오른쪽으로 옮깁니다</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>양수 값은 중심점을 아래로 옮깁니다</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>속도 보정</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>출력 보정</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>로터리</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>유형</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>로터리 직경</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>페이지 너비</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>페이지 높이</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>스탬프 설정</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>숄더</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>확장</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>펜스</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>외곽 벡터</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>경계 영역</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>펜스 여백</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>작업</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>소재</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>작업 설정</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>하위 폴더 선택</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>항목 선택</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 삭제</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 위로</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 아래로</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>기본값으로 설정</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>%1 편집</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>빠른 인쇄</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>하위 폴더 추가</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>수락</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>하위 폴더 없음</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>새 하위 폴더를 추가하려면 여기를 클릭하세요.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>나만의 라이브러리 만들기가 여기서 시작됩니다!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>프린터 선택</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>작업이 중단되었습니다.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>인쇄 파일 생성을 마쳤습니다.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>조각하거나 절단할 것이 없습니다.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>인쇄 오류</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>작업 "%1"의 페이지에는 조각하거나 절단할 것이 없습니다(도면이 페이지 밖에 있습니까?). 기계로 아무것도 보내지 않았습니다.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>작업 설정 정보</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>자동 초점</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>사용</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>사용 안 함</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>여기를 클릭하거나 작업에서 설정을 내보내 이 하위 폴더를 채우세요.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>폴더</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>폴더</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>미분류 작업 없음</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>즐겨 쓰는 프로그램에서 디자인을 인쇄하세요.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>읽을 수 없는 그림: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>%1단계보다 깊게 중첩된 부분</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>너무 커지는 부분 복사본 및 패턴 채우기</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>도면 텍스트가 손상된 %1번째 줄부터의 모든 내용</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>선의 끝과 모서리에 있는 마커(화살촉과 점)</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>문자</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>숫자</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>기호</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>삭제된 작업</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>%1 검색 결과</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>오류가 계속되면 Talvex 지원팀에 문의하세요.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>데이터베이스에서 작업 목록을 모두 읽을 수 없습니다. 일부 작업이 목록에 없을 수 있습니다. 삭제된 작업은 없습니다. 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>데이터베이스에서 작업 폴더를 모두 읽을 수 없습니다. 일부 폴더가 목록에 없을 수 있습니다. 삭제된 폴더는 없습니다. 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>데이터베이스에서 재료 라이브러리를 모두 읽을 수 없습니다. 일부 재료와 작업 설정이 없을 수 있습니다. 삭제된 항목은 없습니다. 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>데이터베이스에서 기계의 인쇄 기록을 모두 읽을 수 없습니다. 일부 인쇄 기록이 없을 수 있습니다. 삭제된 항목은 없습니다. 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>데이터베이스에서 기계 목록을 모두 읽을 수 없습니다. 일부 기계가 목록에 없을 수 있습니다. 삭제된 기계는 없습니다. 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>데이터베이스에서 작업의 인쇄 기록을 모두 읽을 수 없습니다. 일부 인쇄 기록이 없을 수 있습니다. 삭제된 항목은 없습니다. 다시 시도하십시오.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1이(가) %2에 연결할 수 없습니다.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>대개 %1이(가) 실행 중이 아니기 때문입니다.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>프로그램을 종료합니다.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>통신 링크 오류</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>파형</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>고급 옵션</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>파일 선택</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>백업 및 복원</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>설정 백업</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>설정 복원</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>저장된 작업 백업</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>저장된 작업 복원</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>유틸리티</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>기계 화면 스크린샷 저장</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>설치 안 됨</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>제어판</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>카메라 시스템</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>고급 옵션</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>펌웨어 업로드</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>인쇄 파일 업로드</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>기계 이름</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>인쇄 방식</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>이더넷</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>드라이버</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 주소</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>인쇄 드라이버</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>일련번호</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>설정 메뉴에 표시되는 일련번호입니다.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>기계 뒷면에 인쇄된 일련번호가 아닙니다.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>기계 시리즈</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>기계 유형</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>필드 크기</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>레이저 출력</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>와트</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexo 시스템 설치됨</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>레이저 시스템에는 유효하고 고유한 이름과 유효한 레이저가 하나 이상 있어야 합니다.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>IP 주소가 올바르지 않습니다. 그 주소로는 어떤 기계에도 연결할 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>USB 케이블이 현재 %1 상태입니다.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>연결됨</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>연결 끊김</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>USB 케이블과 일련번호를 확인하세요.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>카메라 시스템이 현재 %1 상태입니다.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Pexo 이더넷 케이블과 일련번호를 확인하세요.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>이더넷 케이블 또는 Wi-Fi 설정을 확인하세요.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>프린터 선택</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 위로</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>레이저 시스템</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 아래로</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>레이저 시스템 추가</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 삭제</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>시작하려면 먼저 새 레이저 시스템을 추가하세요.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>새 기계</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>새 기계</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>기계 이름 오류</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>'%1' 기계가 이미 있습니다!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>이 기계의 이름을 고유하게 바꾸세요.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>삭제 확인</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>이 기계를 삭제하시겠습니까?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 및 이 기계에 연결된 모든 소재가 영구적으로 삭제됩니다.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>기계의 재료 라이브러리를 데이터베이스에 쓸 수 없습니다. 다른 프로그램이 데이터베이스를 사용 중일 수 있습니다. 기계에 제공된 재료 설정은 그대로입니다.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>작업</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>소재 설정</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>작업 설정</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>레이저 시스템</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>프린터 선택</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>인쇄</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>다시 시작 알림</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>프로그램이 자동으로 다시 열립니다.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>테스트 그리드를 작업으로 데이터베이스에 저장할 수 없습니다. 다른 프로그램이 데이터베이스를 사용 중이거나 디스크가 가득 찼을 수 있습니다.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>오류가 계속되면 Talvex 지원팀에 문의하세요.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>이 설정으로는 테스트 격자를 만들지 못했습니다:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>%1의 인쇄 대기열에 %2개의 인쇄가 있었으며 전송되지 않았을 수 있습니다. 기계에 도달한 것을 확인하고 나머지를 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>작업이 인쇄되지 않음</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>정합 마크를 찾았지만 마크 위의 작업 위치를 저장할 수 없어 작업을 인쇄하지 않았습니다. 다른 프로그램이 데이터베이스를 사용 중일 수 있습니다. 작업을 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>이 인쇄는 %1에 요청되었지만 기계에 도달했는지 알 수 없습니다: %2. 기계에 도달한 것을 확인하고 나머지를 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>작업을 넣을 그룹이 그 사이에 제거되었습니다. 이동된 작업이 없습니다.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>선택한 작업이 그 사이에 제거되었습니다. 이동되지 않았습니다.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>인쇄 오류</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>작업 "%1"이(가) 인쇄되지 않았습니다. 인쇄가 시작되기 전에 다른 기계가 선택되었습니다. 해당 기계를 선택한 후 작업을 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>변경 내용을 데이터베이스에 저장할 수 없어 작업 "%1"이(가) 인쇄되지 않았습니다. 작업을 다시 저장한 후 인쇄하십시오.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>저장하지 않은 변경 사항</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>변경 내용을 저장할 수 없습니다. %1은(는) 변경 내용이 저장되거나 변경 내용 없이 편집기가 닫히면 종료됩니다.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>외 %1개, 모두 프로그램 로그에 기록됨</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>소재 정보</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>정보 편집</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>하위 폴더</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>메모</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>제공: %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>여기에 메모 입력</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>조각</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>해치</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>벡터</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>메시지</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>이 메시지를 다시 표시하지 않을까요?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>클릭하여 고급 옵션 보기</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>고급 옵션</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>카운트다운 사용</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>카운트다운은 사용자가 메시지 상자를 바로 닫지 못하게 합니다. 이를 통해 Talvex가 문제 해결 방법을 분명히 전달할 수 있습니다. 고급 사용자가 아니라면 끄지 마세요.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>선택 영역 이동</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>새 해치 각도 배열</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>해칭 배열 %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>도</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>시작</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>증분</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>개수</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>JM으로 보내기</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>폐기</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>작업 "%1"을(를) 데이터베이스에 저장할 수 없습니다. 이 작업의 변경 내용은 저장되지 않았습니다.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>오류가 계속되면 Talvex 지원팀에 문의하세요.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard 오류</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>파일을 읽기용으로 열 수 없습니다.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>데이터베이스 오류</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>데이터베이스에 항목을 추가할 수 없습니다: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>작업 데이터</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>새 작업</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>작업 "%1"은(는) 보관되며 데이터베이스를 사용할 수 있게 되는 즉시 저장됩니다.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>인쇄 작업 "%1"을(를) 디스크에 쓸 수 없습니다.</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>작업을 폐기하는 중입니다.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>인쇄 작업이 비어 있습니다: 인쇄 데이터가 없습니다.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>인쇄 작업 "%1"이(가) 비어 있습니다: 인쇄 데이터가 없습니다.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>작업은 보관되며 다음 시작 시 다시 가져옵니다.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>작업이 너무 큽니다: 도면이 %1개가 넘는 부분으로 되어 있어 Job Manager가 열 수 있는 양을 넘습니다.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>작업이 Dashboard에서 취소되었습니다.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>작업은 보관되며 공간이 생기는 대로 다시 가져옵니다.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>인쇄 시스템이 작업을 보관하고 나중에 다시 보냅니다.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>인쇄 작업을 디스크에 쓸 수 없습니다.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>도면의 일부를 읽을 수 없어 작업에서 제외되었습니다:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>작업 "%1"의 도면 일부를 읽을 수 없어 제외되었습니다:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>인쇄 작업을 받을 수 없습니다: 동시에 열린 파일이 너무 많습니다.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>인쇄 작업 "%1"을(를) 받을 수 없습니다: 동시에 열린 파일이 너무 많습니다.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>작업 "%1"은(는) 보관됩니다. 데이터베이스 파일이 제거되었으므로 대시보드를 다시 시작할 때 저장됩니다.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>모두</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation>벡터</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>조각</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>이미지</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>붙여넣은 항목</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>선택 영역</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>붙여넣기</translation>
        </message>
    </context>
    <context>
        <name>PowerTag</name>
        <message>
            <source>Watt</source>
            <translation>와트</translation>
        </message>
    </context>
    <context>
        <name>PreviewManager</name>
        <message>
            <source>Engrave</source>
            <translation>조각</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>벡터</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>카메라 작업은 한 페이지만 있어야 합니다.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Sorvek용 카메라 작업은 %1을(를) 통해서만 지원됩니다.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>%1 버튼을 클릭하면 작업이 %2에 저장되며 거기서 인쇄할 수 있습니다.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>JM으로 보내기</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>축소</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>확대</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>맞춤</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>작업대 맞춤</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>선택된 레이저 시스템이 없습니다.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>이 페이지는 무시되며 인쇄되지 않습니다</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>%1을(를) 열고 %2 탭에 조각기가 하나 이상 있는지 확인하세요.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>레이저 시스템</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>조각기가 이미 하나 이상 있다면 그중 하나가 선택되어 있는지 확인하세요.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>이 페이지를 다시 사용하려면 페이지 번호 옆의 확인란을 선택하세요</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 열기</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>프로세스</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>선택 영역</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>페이지:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>페이지 인쇄</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>이동</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>선택 도구</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>보조선</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>원본 그래픽으로 되돌리기</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>실행 취소</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>다시 실행</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>항목 그룹화</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>그룹 해제</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>좌우 뒤집기</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>상하 뒤집기</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>너비와 높이를 비율에 맞게 조정</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>너비와 높이를 따로 조정</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>경계</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>카메라</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>상부 카메라 영상을 일시 정지합니다.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>상부 카메라 영상을 시작합니다.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>비전 시스템에 다시 연결</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>%1 비전 제어</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>디자인 대비 강화</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>배경 이미지 복사</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>%1(으)로 더 자세히 보기</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>다시 표시 안 함</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>입력한 직경이 허용 최대 직경보다 큽니다. 직경을 최댓값으로 줄였습니다.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>직경</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>최대 직경</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>인쇄 경고</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>인쇄 파일 업로드</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>업로드</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>부적절한 인쇄 파일이 감지됨</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Job Manager 인쇄 기록</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>더 보기</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>인쇄 대기열</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>인쇄 대기 중인 작업이 없습니다...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>인쇄 오류</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>여러 페이지로 된 Pexo 작업은 빠른 인쇄를 할 수 없습니다.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>정렬 마크 오류</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>검색할 정렬 마크가 없습니다.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>작업대 밖에 있거나 가장자리에 너무 가까운 정렬 마크가 있습니다. 기계 충돌을 막기 위해 현재 작업을 취소했습니다.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>호환되지 않는 기계</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>현재 레이저 시스템은 정렬 마크를 검색할 수 없습니다. 추가 문제를 막기 위해 현재 작업을 취소했습니다.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>작업이 더 이상 데이터베이스에 없으므로 인쇄할 수 없습니다. 그 사이에 다른 프로그램이 작업을 제거했을 수 있습니다.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>오류가 계속되면 Talvex 지원팀에 문의하세요.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>아직 정렬 마크를 찾을 수 없습니다: 시스템 리소스가 부족합니다. 작업을 읽을 수 있게 되는 즉시 찾습니다.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>인쇄 오류</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>인쇄할 작업을 찾을 수 없습니다.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>이 버전에서는 보정 인쇄 파일을 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>펌웨어 오류</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>선택한 파일이 없습니다.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>선택한 파일을 열 수 없습니다.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>선택한 파일이 비어 있습니다.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>펌웨어 업데이트</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>새 펌웨어 파일을 기계로 보내는 중입니다.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>"%1" 창에서 인쇄 진행 상황을 확인하세요. 펌웨어 전송이 끝나면 조각기의 안내를 따르세요.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>인쇄 대기열</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>대기열의 다른 항목을 기다리는 중.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>작업 "%1"의 도면을 읽을 수 없습니다. 작업이 인쇄되지 않았습니다.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>작업 "%1"을(를) 인쇄할 기계가 더 이상 설정되어 있지 않습니다. 작업이 인쇄되지 않았습니다.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>작업 "%1"의 설정을 읽을 수 없습니다. 작업이 인쇄되지 않았습니다.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>인쇄 "%1"의 기계가 인쇄를 보내기 전에 기계 목록에서 제거되었습니다. 인쇄를 보내지 않았습니다.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>인쇄 "%2"을(를) 보내기 전에 기계 "%1"이(가) 다른 모델로 변경되었습니다. 인쇄를 보내지 않았습니다. 작업을 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>인쇄 "%1"을(를) 보내지 않았습니다. 차례가 오기 전에 프로그램이 종료되었습니다.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>보정 패턴을 인쇄할 기계가 더 이상 설정되어 있지 않습니다. 패턴이 인쇄되지 않았습니다.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>파일을 보낼 기계가 더 이상 설정되어 있지 않습니다. 파일이 전송되지 않았습니다.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>인쇄 "%2"을(를) 보내기 전에 기계 "%1"의 필드 크기가 작아졌습니다. 인쇄가 전송되지 않았습니다. 작업을 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>인쇄 "%1"이(가) 전송되지 않았습니다: 전송할 스레드를 시작할 수 없습니다(시스템 리소스 부족). 작업을 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>인쇄가 기록되지 않음</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>작업 "%1"이(가) 기계 "%2"(으)로 전송되었지만, 인쇄가 작업의 인쇄 기록과 기계의 작업 기록에 기록되지 않았습니다. 디스크가 가득 찼거나 다른 프로그램이 데이터베이스를 사용하고 있을 수 있습니다.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>이 작업들은 각 기계로 전송되었지만, 인쇄가 작업의 인쇄 기록과 기계의 작업 기록에 기록되지 않았습니다. 디스크가 가득 찼거나 다른 프로그램이 데이터베이스를 사용하고 있을 수 있습니다.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>인쇄 "%2"이(가) 전송되기 전에 기계 "%1"의 레이저 소스가 변경되었습니다. 인쇄가 전송되지 않았습니다. 작업을 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Dashboard가 이 인쇄물을 보내는 중에 예기치 않게 종료되었습니다. 인쇄물이 해당 기계에 도달했을 수 있지만 작업의 인쇄 기록과 기계의 작업 기록에는 기록되지 않았습니다. 다시 인쇄하기 전에 기계에서 인쇄되었는지 확인하십시오:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>작업 "%1"의 도면 일부를 읽을 수 없어 제외되었습니다:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>%1페이지 중 1페이지는 기계에 도달했고 나머지는 도달하지 않았습니다</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>%2페이지 중 1~%1페이지는 기계에 도달했고 나머지는 도달하지 않았습니다</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>인쇄 "%1"의 기계가 인쇄를 보내는 중에 기계 목록에서 제거되었습니다: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>인쇄 "%2"를 보내는 중에 기계 "%1"이(가) 다른 모델로 변경되었습니다: %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>인쇄 "%2"를 보내는 중에 기계 "%1"의 레이저 소스가 변경되었습니다: %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>인쇄 "%2"를 보내는 중에 기계 "%1"의 작업 영역이 작아졌습니다: %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>인쇄 "%1"을(를) 보내는 중에 프로그램이 종료되었습니다: %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>이 인쇄가 기계에 도달하기 전에 프로그램이 종료되었습니다. 전송되지 않았습니다. 다시 인쇄하십시오:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>%1페이지 중 1페이지는 기계에 도달했고 나머지는 도달하지 않았습니다</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>%2페이지 중 1~%1페이지는 기계에 도달했고 나머지는 도달하지 않았습니다</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>"%1" → %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>%2페이지 중 %1페이지가 기계에 도달했을 수 있습니다. 그 앞의 페이지는 도달했고 그 뒤의 페이지는 전송되지 않았습니다</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>이 인쇄들이 기계의 확인을 기다리는 동안 프로그램이 종료되었습니다. 각 기계는 인쇄 전체를 받았으며 아직 인쇄할 수 있습니다. 인쇄된 것으로 기록되지 않으며 다시 전송되지 않습니다. 다시 인쇄하기 전에 기계에서 인쇄되었는지 확인하십시오:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>인쇄가 확인되지 않음</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>선택 영역으로 프로세스 만들기</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 삭제</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>프로세스</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>프로세스 병합</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>항목을 프로세스로 이동</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>색상별 분할</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>이 프로세스를 색상별로 분할할 수 없습니다.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>이 프로세스에 여러 색상이 있는지 확인하세요.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>헤어라인별 분할</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>이 프로세스를 헤어라인별로 분할할 수 없습니다.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>헤어라인 윤곽선 개체와 채우기 또는 굵은 윤곽선 개체가 있는지 확인하세요.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>해치</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>작업 설정 가져오기</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>소재 설정 가져오기</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>선택한 개체 중 일부가 이 프로세스로 이동되지 않았습니다.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>벡터 프로세스는 윤곽선만 자릅니다. 윤곽선이 없는 채워진 개체와 이미지는 그대로 남습니다.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>%1 삭제</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>프로세스</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>소재 설정 가져오기</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>소재로 내보내기</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>분할 기준</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>색상</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>헤어라인</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>병합 대상</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>프로세스 마무리 중.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>프로세스 초기화 중.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>프로세스 데이터 %1/%2 생성 중.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>프로세스 만들기</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>프로세스 쿼리 편집</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>프로세스 이름</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>새 프로세스</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>이름을 입력하세요.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>프로세스 유형</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>개체 선택 기준...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>선택 영역</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>나머지 모두</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>색상만</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>이미지만</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>헤어라인만</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>채우기만</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>색상 및 헤어라인</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>색상 및 채우기</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>색상</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>이 쿼리는 다음 쿼리와 충돌합니다</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>자세한 정보</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>쿼리가 충분히 구체적이지 않거나 다른 쿼리와 비슷한 조건을 가지면 충돌이 생길 수 있습니다.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>예를 들어 한 쿼리가 채워진 개체를 모두 선택하고 다른 쿼리가 파란색 개체를 모두 선택하면, 일부 파란색 개체도 채워져 있을 수 있어 충돌이 생길 수 있습니다. 대신 파란색 헤어라인 개체를 모두 선택하도록 쿼리를 만드세요.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>색상</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>헤어라인</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>채우기</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>선택 영역</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>나머지 모두</translation>
        </message>
        <message>
            <source>All</source>
            <translation>모두</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>복합</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>표시</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>조각</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>벡터</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>해치</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>프로세스가 비어 있음</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>속도</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>출력</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>주파수</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>작업 시간 계산 중...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>작업 시간</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>해치 %1개</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>해치 %1개</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 설정</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 설정</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>프로그램 사용자 지정</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>화면</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>알림</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>데이터베이스</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>고급 옵션</translation>
        </message>
        <message>
            <source>About</source>
            <translation>정보</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>기본 길이 단위</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>%1을(를) 클릭하면 변경 사항이 저장되고 프로그램이 다시 시작됩니다.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>%1(으)로 보냈거나 %2에서 인쇄한 마지막 작업의 설정을 사용합니다.</translation>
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
            <translation>새 작업을 받을 때마다 자동으로 색상별로 분할합니다.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>새 작업을 받을 때마다 자동으로 헤어라인별로 분할합니다.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>새 작업을 받을 때마다 자동으로 색상 및 헤어라인별로 분할합니다.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>새 작업 설정</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>이전 설정</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>색상별 분할</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>헤어라인별 분할</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>색상 및 헤어라인별 분할</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>하나 이상의 레이저 시스템에 기본 작업 설정 항목이 지정되어 있습니다. 위에 설명한 방법 대신 이 작업 설정을 자동으로 가져옵니다.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>%1 자동으로 열기</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>이 옵션이 켜져 있으면 %1을(를) 클릭할 때 %2이(가) 자동으로 열립니다.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>JM으로 보내기</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>인쇄 후 폐기</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>이 옵션이 켜져 있으면 %1을(를) 클릭할 때 작업이 폐기됩니다.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>인쇄</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>여백 자동 확장</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>새 작업의 인쇄 가능 영역을 작업대 전체로 자동 확장합니다.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>저장 후 닫기</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>이 옵션이 켜져 있으면 %1을(를) 클릭할 때 작업 편집 대화 상자가 닫힙니다.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>인쇄 후 닫기</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>다음 작업 시 확인 표시...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>기계 삭제</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>폴더 삭제</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>하위 폴더 삭제</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>작업/소재 삭제</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>데이터베이스 내용 관리</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>데이터베이스 백업</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>데이터베이스 복원</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>데이터베이스 압축</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>데이터베이스 전체 비우기</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>모든 작업 지우기</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>미분류 지우기</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Dashboard 작업 지우기</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 All rights reserved.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>빌드 날짜</translation>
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
            <translation>프록시 해결 방법</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>프록시 네트워크 사용으로 생기는 문제를 해결합니다.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>카메라 사용 안 함</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>모든 카메라 기능을 끕니다.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>영상 켜기</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>작업 편집 대화 상자에 영상을 표시할지 정합니다. 영상은 작업 편집 대화 상자의 %1 옵션으로 켜고 끌 수 있습니다.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>영상</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>헤어라인 임계값</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>프로세스를 헤어라인별로 분할할 때 두께가 이 값 이하인 경로는 헤어라인으로 간주됩니다.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>인치</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>센티미터</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>밀리미터</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>선 이어 붙이기</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>여백 분리</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>표준 색상</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_ProcessType</name>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>조각</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>해치</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>벡터</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Watts</source>
            <translation>와트</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>설치 안 됨</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>사용자가 이미 연결됨</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>보정 처리 중입니다. 비전 시스템에 연결할 수 없습니다.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>기계가 %1(으)로 설정되어 있지만 상부 카메라가 %2대 발견되었습니다. 기계 설정을 확인하세요.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>사용자 "%1"을(를) 비전 시스템에서 연결 해제하시겠습니까?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>해칭 %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>프로그램 오류</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1은(는) %2을(를) 통해서만 시작할 수 있습니다.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard 오류</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>%1이(가) 이미 실행 중입니다. 실행 중인 인스턴스를 닫고 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>작업이 중단되었습니다.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>폴더 %1에 쓸 수 없으므로 %2을(를) 시작할 수 없습니다.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>폴더 %2에 %1의 로컬 연결을 만들 수 없으므로 %1을(를) 시작할 수 없습니다.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>%1은(는) 한 번에 %2개의 파일만 열 수 있어 시작하기에 부족합니다. 이 제한(ulimit -n)을 높인 후 %1을(를) 다시 시작하십시오.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>%1의 충돌 감지 시스템이 시작되지 않으므로 %1을(를) 시작할 수 없습니다.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>데이터베이스를 복원하는 동안에는 Job Manager를 열 수 없습니다. 프로그램이 다시 시작되면 열립니다.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>프로그램을 종료합니다.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>OpenGL 호환성 없음</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>현재 그래픽 드라이버는 OpenGL을 지원하지 않습니다.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>현재 그래픽 드라이버는 OpenGL 3.0 이상을 지원하지 않습니다.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>프로그램에 예기치 않은 오류가 발생했습니다</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>충돌 로그가 생성되었습니다</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>프로그램 설정 대화 상자(%1 아이콘 클릭)의 문제 해결 도구로 이 문제를 보고하세요.</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>하트비트</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>변경 사항을 데이터베이스에 저장할 수 없습니다. 그 사이에 다른 프로그램이 항목을 제거했을 수 있습니다.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>오류가 계속되면 Talvex 지원팀에 문의하세요.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>변경 내용을 데이터베이스에 저장할 수 없습니다. 다른 프로그램이 데이터베이스를 사용 중일 수 있습니다. 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>변경 내용을 데이터베이스에 저장할 수 없습니다. 다시 시도하십시오.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>삭제 확인</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>이 폴더를 삭제하시겠습니까?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 및 이 폴더 안의 모든 항목/하위 폴더가 영구적으로 삭제됩니다.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>이 하위 폴더를 삭제하시겠습니까?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 및 이 하위 폴더 안의 모든 항목이 영구적으로 삭제됩니다.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>이 항목을 삭제하시겠습니까?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>삭제 확인</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>최초 인쇄</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>새로 저장됨</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>존재하지 않는 기계</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>소재를 가져올 수 없습니다: 데이터베이스에서 읽을 수 없습니다. 그 사이에 다른 프로그램이 제거했을 수 있습니다.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>작업 설정을 가져올 수 없습니다: 데이터베이스에서 읽을 수 없습니다. 그 사이에 다른 프로그램이 제거했을 수 있습니다.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>소재를 가져올 수 없습니다: 그 사이에 다른 프로그램이 다른 종류의 소재로 변경했습니다.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>저장할 유효한 하위 폴더를 선택하세요.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>저장할 유효한 폴더를 선택하세요.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>작업 설정을 가져올 수 없습니다: 저장된 설정이 손상되었거나 비어 있습니다.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>재료를 가져올 수 없습니다: 저장된 설정이 손상되었거나 비어 있습니다.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>작업 설정을 가져올 수 없습니다: 다음 설정에 유효한 값이 없습니다: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>재료를 가져올 수 없습니다: 다음 설정에 유효한 값이 없습니다: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>데이터가 데이터베이스에 완전히 저장되지 않아 작업을 인쇄할 수 없습니다.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>오류가 계속되면 Talvex 지원팀에 문의하세요.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>작업을 데이터베이스에 저장할 수 없습니다. 그 사이에 다른 프로그램이 작업을 제거했을 수 있습니다. 변경 사항은 작업 편집기에 남아 있습니다.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>작업을 데이터베이스에 저장할 수 없습니다. 변경 내용은 아직 작업 편집기에 있습니다.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>작업의 도면을 데이터베이스에 저장할 수 없습니다. 다른 프로그램이 삭제했거나 데이터베이스를 사용 중일 수 있습니다. 변경 내용은 작업 편집기에 남아 있습니다.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>작업 "%1"을(를) 데이터베이스에 저장할 수 없습니다. 그 사이에 다른 프로그램이 작업을 제거했을 수 있습니다. 이 작업의 변경 내용은 저장되지 않았습니다.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>작업 "%1"을(를) 데이터베이스에 저장할 수 없습니다. 이 작업의 변경 내용은 저장되지 않았습니다.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>작업 "%1"의 도면을 데이터베이스에 저장할 수 없습니다. 다른 프로그램이 삭제했거나 데이터베이스를 사용 중일 수 있습니다. 이 작업의 변경 내용은 저장되지 않았습니다.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>질문이 열려 있는 동안 작업이 이동되었거나 제거되었습니다. 아무것도 삭제되지 않았습니다.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>레이저 없음</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>파형</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>확장</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>아직 기계 작업을 시작할 수 없습니다: 시스템 리소스가 부족합니다. 가능해지는 즉시 시작합니다.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>선택 영역</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>복합 프로세스 쿼리를 편집하려고 합니다. 단순 쿼리만 만들거나 편집할 수 있습니다.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>변경 사항을 저장하면 복합 쿼리는 덮어쓰입니다.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>계속하시겠습니까?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex 설정</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>문제 해결</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 열기</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>인쇄 대기열</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>데이터베이스 백업</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>데이터베이스 압축</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>압축 중...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>이전 작업 데이터가 데이터베이스에 완전히 저장되지 않았을 수 있습니다.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>오류가 계속되면 Talvex 지원팀에 문의하세요.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>다시 시작 알림</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>프로그램을 닫는 중입니다.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>프로그램이 자동으로 다시 열립니다.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>데이터베이스 파일</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>선택된 파일 없음</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>데이터베이스 저장</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>데이터베이스 백업 오류</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>데이터베이스를 백업할 수 없습니다.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>데이터베이스를 %1만큼 압축할 수 있습니다</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>데이터베이스를 압축하시겠습니까?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>몇 분 정도 걸릴 수 있으며 프로그램을 다시 시작해야 합니다.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>데이터베이스 압축에 실패했습니다.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>데이터베이스 백업 요청</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>이전 데이터베이스 파일로 복원하기 전에 이 데이터베이스를 백업하시겠습니까?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>복원을 취소하는 중.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>데이터베이스 파일 열기</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>데이터베이스 복원 오류</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>데이터베이스를 복원할 수 없습니다.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>%1 파일이 없습니다.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>삭제 확인</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>데이터베이스 전체 내용을 삭제하시겠습니까?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>데이터베이스의 모든 작업을 삭제하시겠습니까?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>데이터베이스의 대기 중인 모든 작업을 삭제하시겠습니까?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>데이터베이스의 미분류 작업을 모두 삭제하시겠습니까?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>데이터베이스가 곧 업데이트됩니다. 데이터베이스를 백업하는 것이 좋습니다.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>계속하기 전에 데이터베이스를 백업하시겠습니까?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>더 새로운 데이터베이스가 감지되었습니다. 손상을 막기 위해 기존 데이터베이스를 백업한 뒤 제거합니다.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>계속하시겠습니까?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>호환되지 않는 데이터베이스</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>기본 데이터베이스를 삭제할 수 없습니다.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>설정 데이터베이스를 삭제할 수 없습니다.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>데이터베이스 오류</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>읽을 수 없는 데이터베이스</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>데이터베이스의 버전을 읽을 수 없어 데이터베이스를 사용하거나 업데이트할 수 없습니다. 손상을 막기 위해 기존 데이터베이스를 백업한 뒤 제거합니다.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>데이터베이스 업데이트 오류</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>데이터베이스를 업데이트할 수 없습니다. 테이블이 해당 버전의 테이블과 일치하지 않습니다. 데이터베이스는 그대로 유지되었습니다.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>업데이트 전에 데이터베이스를 복사할 수 없습니다. 데이터베이스는 그대로 유지되었습니다.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>업데이트 단계 중 하나가 실패했습니다.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>데이터베이스 업데이트에 실패했으며 데이터베이스를 복원할 수 없습니다(%1). 업데이트 전 사본: %2</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>데이터베이스 업데이트에 실패했습니다. 데이터베이스가 업데이트 전 상태로 복원되었습니다.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>데이터베이스를 지울 수 없습니다.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Job Manager가 닫히지 않았습니다.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>데이터베이스 복원</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>제품군으로 인쇄된 다음 작업은 복원된 데이터베이스에 없습니다. 다시 인쇄하십시오:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>데이터베이스는 지워졌지만 프로그램 설정을 재설정할 수 없습니다.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>제품군으로 인쇄된 다음 작업은 백업 이후의 변경 내용 없이 복원된 데이터베이스에 있습니다:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Job Manager를 시작할 수 없습니다.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>데이터베이스를 다른 프로그램이 사용 중입니다. 해당 프로그램을 닫고 대시보드를 다시 시작하십시오. 데이터베이스는 그대로 유지되었습니다.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>데이터베이스 파일에 쓸 수 없으므로 업데이트할 수 없습니다. 데이터베이스는 그대로 유지되었습니다.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>교체된 데이터베이스의 모든 작업을 읽을 수 없었습니다. 백업 이후 제품군으로 인쇄된 작업이 복원된 데이터베이스에 없을 수 있습니다. 없으면 다시 인쇄하십시오.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard 오류</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Dashboard에서 열 수 있는 파일이 모두 소진되었습니다. Job Manager와 프린터 드라이버가 당분간 연결할 수 없으며, 보낸 인쇄 작업은 대기 중입니다. 필요하지 않은 프로그램을 닫으십시오. 파일이 다시 확보되면 대기 중인 인쇄 작업이 들어옵니다.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>데이터베이스 업데이트에 실패했습니다. 데이터베이스는 업데이트 전 상태로 복원되었지만, 업데이트로 변경된 설정은 아직 되돌리지 못했습니다. 다음 시작 시 다시 시도합니다.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>데이터베이스가 있는 디스크가 가득 차서 데이터베이스를 읽을 수 없습니다. 디스크 공간을 확보한 후 대시보드를 다시 시작하십시오. 데이터베이스는 그대로 유지되었습니다.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>재료 라이브러리</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>프로그램과 함께 제공되는 재료 라이브러리로 사용 중인 라이브러리를 대체할 수 없었습니다. 사용 중인 라이브러리를 계속 사용합니다.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>프로그램과 함께 제공되는 재료 라이브러리를 배치할 수 없었습니다. 지금 추가하는 기계에는 그 재료 설정이 전혀 들어가지 않습니다.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>프로그램 설치가 손상되었을 수 있습니다. 다시 설치하십시오.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>디스크가 가득 찼을 수 있습니다. 공간을 확보한 후 Dashboard를 다시 시작하십시오.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>이미 실행 중인 %1이(가) 응답하지 않았습니다. 사용 중이거나 종료 중일 수 있습니다. 잠시 후 %1을(를) 다시 시작하십시오.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>데이터베이스가 %1(으)로 바뀌기 전에 Dashboard가 종료되었습니다. 사용 중인 데이터베이스는 복원 이전의 것입니다. 그 파일을 사용하려면 다시 복원하십시오.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>데이터베이스가 %1에 백업되기 전에 Dashboard가 종료되었습니다. 다시 백업하십시오.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>데이터베이스를 복원하는 동안에는 Job Manager를 열 수 없습니다. 프로그램이 다시 시작되면 열립니다.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>다른 프로그램이 Dashboard의 연결 %1에서 서비스하고 있습니다. 그동안 프린터 드라이버의 인쇄와 Job Manager가 Dashboard에 도달하지 못할 수 있습니다. 그 프로그램을 닫으십시오. 연결이 비면 Dashboard가 연결을 넘겨받습니다.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Dashboard가 연결 %1을(를) 열 수 없습니다: %2. 열 수 있을 때까지 프린터 드라이버의 인쇄와 Job Manager가 Dashboard에 도달할 수 없습니다. 계속 시도합니다.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>최근 변경 사항</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>최근 중요한 변경 사항이 있었습니다!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>에어 어시스트 기본값이 바뀌었습니다:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>새 조각 프로세스는 에어 어시스트가 기본으로 꺼져 있고, 새 벡터 프로세스는 기본으로 켜져 있습니다.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>이는 %1 시스템에만 적용됩니다. 다른 시스템은 영향을 받지 않으며 에어 어시스트가 있는 경우 항상 기본으로 꺼져 있습니다.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>이전에는 %1 시스템의 모든 프로세스에서 에어 어시스트가 기본으로 켜져 있었습니다.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>기준점 이동</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>선택 영역 크기 조정</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>선택 영역 회전</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>다른 이름으로 저장</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>이름을 입력하세요.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>기계</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>레이저 시스템 없음</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>폴더</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>폴더 없음</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>선택할 폴더가 하나 이상 있어야 합니다.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>저장할 유효한 폴더를 선택하세요.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>하위 폴더</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>하위 폴더 없음</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>선택할 하위 폴더가 하나 이상 있어야 합니다.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>저장할 유효한 하위 폴더를 선택하세요.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>검색</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>검색 취소</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>표준</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>생성일</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>마지막 인쇄</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>가나다순</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>일련번호</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>오류 코드</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>오류 내용</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>연결 오류</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>조각기와 통신하는 중 오류가 발생했습니다.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>노드 이동</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>해칭 %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>격자는 %1 x %2 인치이고, 기계의 테이블은 %3 x %4 인치입니다.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>격자는 %1 x %2 %3이고, 기계의 테이블은 %4 x %5 %3입니다.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>작업 생성기</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>빠른 샘플 격자 생성</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>작게</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>중간</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>크게</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>조각</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>해치</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>벡터</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>속도</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>출력</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>주파수</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>웨이브</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>두께</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>해상도</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>디더링</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>간격</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>각도</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>도</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>패스 횟수</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>생성된 X: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>생성된 X: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>폴더</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>하위 폴더</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>격자 속성</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>요소 크기</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>열</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>행</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>자동 초점</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>출력 위치</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>가운데</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>왼쪽 위</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>필드 크기</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>프로세스 유형</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>사이클</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>레이저</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>X축</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>최소</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>최대</translation>
        </message>
        <message>
            <source>Y Axis</source>
            <translation>Y축</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>그레이스케일</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>벡터 격자</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>단방향</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>해치 유형</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>스윕</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S 스윕</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>한 방향</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>윤곽선</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorWorker</name>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>아직 테스트 격자를 만들 수 없습니다: 시스템 리소스가 부족합니다. 가능해지는 즉시 만듭니다.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>가져올 소재가 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>속도</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>최고 속도는 로터리의 최고 속도와 장착한 물체의 직경으로 결정됩니다.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>이 속도 제한은 각도가 0인 해치 패턴에는 적용되지 않습니다.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>출력</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>주파수</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>웨이브</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>최솟값</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>최댓값</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>잉크</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>베이스</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>빈 하위 폴더</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>라이브러리에 새 사용자 지정 항목을 추가하려면 여기를 클릭하세요.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>미분류 폴더에서 항목을 빠르게 추가하려면 여기를 클릭하세요.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>클릭하여 최소화</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>클릭하여 펼치기</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>항목 %1개</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 위로</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>하위 폴더</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 아래로</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>%1 이름 편집</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 삭제</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>새 항목</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>미분류에서</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>생성</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>수락</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>이 작업에는 색상이 %1개보다 많습니다.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>계속하시겠습니까?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>계속하시겠습니까?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>켬</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>모든 파일 (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>파일 선택</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>펌웨어 파일 선택</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>버튼</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>켬</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>켬</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>항목 변형</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>잘못된 이메일 감지됨</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>이 이메일 주소를 확인할 수 없습니다. 변경하시겠습니까?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>문제 해결 보고서</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>문제 해결 패키지에 메모를 추가할 수 없습니다.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>도움말 파일의 폴더를 열 수 없습니다. 도움말 파일 위치:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>아직 문제 해결 패키지를 만들 수 없습니다: 시스템 리소스가 부족합니다. 가능해지는 즉시 만듭니다.</translation>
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
            <translation>충돌 감지됨</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>문제 해결</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>도움말 파일 만들기</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>보고서 생성</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>최근 %1이(가) 비정상 종료된 것을 감지했습니다. 도움말 파일을 생성하여 Talvex에 바로 업로드하는 것을 권장합니다. 향후 릴리스에서 문제를 고치는 데 도움이 됩니다.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>데이터베이스 포함(권장)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>모든 작업 데이터가 수집됩니다</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>%1의 기계 로그 포함(권장)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>%1의 고급 로그 수집</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>메모</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>고객 이메일</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>이메일 주소가 잘못되었습니다</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>보고서 크기</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>생성된 보고서를 어떻게 하시겠습니까?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Talvex에 바로 업로드</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>권장</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Talvex에 직접 보내기</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>보고서 만드는 중...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>보고서 업로드 중...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>도움말 파일을 업로드했습니다. 아래 코드를 Talvex 지원팀에 알려 주세요.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>도움말 파일 코드</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Talvex 도움말 보고서를 생성했지만 Talvex 지원팀에 업로드하지 않았습니다.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>가능한 한 빨리 해결 방법을 받을 수 있도록 이 도움말 파일을 이메일이나 파일 공유 서비스로 Talvex 지원팀에 보내세요.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>생성된 Talvex 도움말 파일을 보려면 아래 버튼을 클릭하세요.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>%1 보기</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Talvex 도움말 보고서</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>상부 카메라</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>렌즈 캐리지 카메라</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>실시간 영상</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>배경 이미지 복사</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>왼쪽:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>오른쪽:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>자동 초점 적용</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>비전 시스템이 정상적으로 작동 중입니다.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Vuro HD+ 모드가 작동 중입니다.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Vuro HD+ 모드를 초기화하는 중입니다.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>감지된 비전 시스템이 없습니다.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>레이저 시스템이 켜져 있는지 확인하세요.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>비전 시스템 연결 중.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>비전 시스템이 연결을 시도하는 동안 몇 초 기다리세요.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>비전 시스템에 오류 메시지가 하나 이상 있습니다.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>오류가 계속되면 Talvex 지원팀에 문의하세요.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>비전 시스템 재설정 중.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>비전 시스템 설정 중.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>비전 시스템을 업데이트하는 중입니다. 몇 분 정도 걸릴 수 있습니다. 기계를 끄지 마세요.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>하나 이상의 카메라가 보정되지 않았습니다.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>카메라 보정을 수행하세요.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>다른 사용자가 비전 시스템에 연결되어 있습니다.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>비전 시스템 오류</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>비전 시스템</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>USB 연결이 감지되지 않았습니다.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>USB 케이블이 레이저 시스템과 컴퓨터에 단단히 꽂혀 있는지 확인하세요. %1에서 비전 작업을 하려면 USB 연결이 필요합니다.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>기계가 사용 중입니다.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>비전 시스템</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>비전 시스템 오류</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>다시 연결</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>문제 해결 오류</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>패키지를 만들 수 없습니다...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>항목 선택</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>하위 폴더 선택</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>윤곽선</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S 스윕</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>한 방향</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>스윕</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>미분류 작업</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>모든 작업 폴더</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>임시 작업</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>미분류 설정</translation>
        </message>
    </context>
</TS>
