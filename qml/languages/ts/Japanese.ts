<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>ジョブの整理</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>未分類ジョブから移動するジョブをすべて選択</translation>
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
            <translation>新しいレーザーシステム</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>次へ</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>無効</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>未インストール</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>スキップ</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>ネットワーク上のシステム</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>ネットワーク上のシステムを検索しています</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>ネットワーク上にレーザーシステムが見つかりません！</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>彫刻機の電源が入っていること、イーサネットまたはUSBで接続されていること、最新のファームウェアであることを確認してください。</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>この機能は次の種類の彫刻機では使用できません</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>オリジナル</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>システムが一覧にない</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>手動で追加</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>システムシリーズを選択</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>モデルを選択</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>搭載されている%1レーザーを選択</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>印刷情報を入力</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IPアドレス</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>代わりに%1を選択</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>プリンタードライバー</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>追加情報を入力（任意）</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>シリアル番号</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>設定メニューに表示されるシリアル番号です。</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>本体背面に印刷されたシリアル番号ではありません。</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexoシステム搭載</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>フィールドサイズ</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>このレーザーシステムに名前を付けてください</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>レーザーシステムには名前が必要です</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>レーザーシステム名は重複できません</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>%1レーザー</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>代わりに%1を使用</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>その他</translation>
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
            <translation>成功しました！</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>選択中のマシンに接続できません。マシンの電源が入っていることを確認してください。</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>マシンで操作を実行できません。マシンのファームウェアの更新が必要な可能性があります。</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>選択したファイルにアクセスできません。</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>保存済みジョブのバックアップが完了しました。</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>設定のバックアップが完了しました。</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>保存済みジョブの復元が完了しました。</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>設定の復元が完了しました。レーザーシステムを再起動してください。</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>スクリーンショットを保存しました。</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>選択したファイルはバックアップアーカイブではないか、破損しています。マシンには何も送信されていません。</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>厚さ</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>プランジャー</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>トラブルシューティング</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex設定</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>印刷キュー</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>カメラシステム</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>キャリブレーション</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>天井カメラのキャリブレーション</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>レンズカメラのキャリブレーション</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>ライブ映像</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>天井カメラ</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>レンズキャリッジカメラ</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>レンズカメラのキャリブレーション</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>天井カメラのキャリブレーション</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>続行</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>緑の円が左上になるようにキャリブレーションターゲットを加工台に置き、ふたを閉じてください。</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>%1の天井カメラをキャリブレーションします。</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>準備ができたら「続行」を押してください。</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>天井カメラをキャリブレーションしています...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>数分かかる場合があります。</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>6 x 6インチのパターンが入る大きさの素材を加工台の左上に置いてください。</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>キャリブレーションパターンを%1に送信します。</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>「続行」を押すと送信します。</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>キャリブレーションパターンをマシンに送信しました。マシンでジョブを開始してください。</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>パターンの彫刻が終わるまで待ち、素材はそのままにしてください。</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>キャリッジがキャリブレーションマークへ移動し、彫刻されたパターンを探しています...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>キャリブレーションを開始しています...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>位置合わせマーク %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>印刷プレビューでピンク色に強調されたマークに対応する位置合わせマークを映像上で選択してください。</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>確認して印刷</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>ベクターのオーバーレイが目的のベクターカットとほぼ一致していることを確認してください。短い検索処理ですべての位置合わせマークの正確な位置を特定し、最も正確なカットを行います。</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>お待ちください...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>位置合わせマークの正確な位置を検出しています。しばらくお待ちください...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>続行</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>前の手順</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>別のマークを選択</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>プレビューサイズを戻す</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>プレビューを縮小</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>赤</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>緑</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>青</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>暗い赤</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>暗い緑</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>暗い青</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>黄</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>マゼンタ</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>シアン</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>暗い黄</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>暗いマゼンタ</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>暗いシアン</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>黒</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>90% グレー</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>80% グレー</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>70% グレー</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>60% グレー</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>50% グレー</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>40% グレー</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>30% グレー</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>20% グレー</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>10% グレー</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>CMYK 赤</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>CMYK 緑</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>CMYK 青</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>CMYK 黄</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>CMYK マゼンタ</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>CMYK シアン</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>CMYK 黒</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>CMYK 90% グレー</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>CMYK 80% グレー</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>CMYK 70% グレー</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>CMYK 60% グレー</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>CMYK 50% グレー</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>CMYK 40% グレー</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>CMYK 30% グレー</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>CMYK 20% グレー</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>CMYK 10% グレー</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>無効</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>再起動のお知らせ</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>変更を反映するにはプログラムの再起動が必要です。</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>今すぐプログラムを再起動しますか？</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>設定を保存できませんでした。別のプログラムが構成を使用している可能性があります。もう一度お試しください。</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>設定を保存できませんでした。ディスクがいっぱいの可能性があります。空き領域を確保してから、もう一度お試しください。</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>補助線を作成</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>%1を隠す</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>%1を表示</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1を開く</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>印刷キュー</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex設定</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>終了（非推奨）</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>印刷ジョブを受信しています！</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>%2ページ中%1ページ目を印刷中</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>%1に接続しています。</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>指定したIPアドレスに接続できません: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>プロキシ対策</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex設定</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>詳細オプション</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>%1オプションをオンにする必要がある場合があります。%2で%1オプションをオンにしてください。</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>%1 KBを%2に送信しています。</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>印刷ファイルの送信が完了しました。</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>%2 KB中%1 KBを送信しました。</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>エラーが発生しました。</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>印刷エラー</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>指定したドライバーに接続できません: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>印刷ファイルを%1に送信できません: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>印刷ファイル「%1」は空です。%2 には何も送信されませんでした。</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>印刷「%3」の %2 ページ中 %1 ページ目は %4 にすべて送信されませんでした。</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>印刷「%1」は %2 にすべて送信されませんでした。</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>名前 %1 を %2 秒以内にネットワーク上で解決できませんでした。</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>マシンが印刷データの受け取りを停止しました。</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>マシンが時間内に応答しませんでした。</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>マシンが印刷を拒否しました。</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>マシンは印刷データをすべて受け取る前に接続を終了しました。</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>マシンのネットワーク側は印刷データをすべて受け取りましたが、マシンはそれを読み取ったことを確認しませんでした。%1 秒以内に接続を終了しませんでした。まだ印刷される可能性があります。ジョブを再度印刷する前にマシンで確認してください。</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>新しい印刷ジョブの受け付けを求めたところ、マシンは %1 と応答しました。使用中か準備ができていない可能性があります。マシンを確認してから、ジョブをもう一度印刷してください。</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>印刷ジョブの名前と説明に対して、マシンは %1 と応答しました。ジョブをもう一度印刷してください。再び拒否された場合は、マシンを再起動してください。</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>印刷ファイルのサイズ (%2 KB) を伝えたところ、マシンは %1 と応答しました。空き容量が足りない可能性があります。完了したジョブをマシンのメモリから削除してから、ジョブをもう一度印刷してください。</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>印刷ファイルを受信した後、マシンは %1 と応答しました。マシンを確認してから、ジョブをもう一度印刷してください。</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>マシンは印刷ファイルの受信中、すべてを受信する前に %1 と応答しました。マシンを確認してから、ジョブをもう一度印刷してください。</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>注意: ジョブの印刷はキャンセルされました。このジョブはレーザーシステムに送信されません。</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>印刷データ生成エラー</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>予期しないエラーが発生しました。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>このエラーが続く場合は、Talvexサポートにお問い合わせください。</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>彫刻データを生成しています。</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>このレーザーシステムでは%1データを生成できません。</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>彫刻</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>フェンスを作成するには、ベクタープロセスが少なくとも1つ必要です。</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>このスタンプジョブに有効なフェンスを指定してください。</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>ベクタープロファイルを計算しています。</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>ハッチング用の塗りつぶし領域を特定できません。</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>すべての塗りつぶし領域を特定しています。</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>ハッチ</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>%2ページ中%1ページ目を生成しています。</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>このジョブの印刷に無効な変換が指定されました。</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>このジョブのプロセスはすべてオフか空です。印刷する前に、空でないプロセスを少なくとも1つオンにしてください。</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>スタンプジョブと3Dジョブはファイバープロセスを含めて印刷できません。</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>このジョブは加工台に収まりません。正しいマシンに印刷し直すか、カメラジョブの場合は位置合わせマークを再検索してください。</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>ジョブ「%2」の %1 ページにある画像を完全に読み取れませんでした。データが破損しているか途中で切れています。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>このジョブの一部は作業領域の外にあり、完全には印刷されません。</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>データベースを更新しています</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隠す</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>マシンを更新しています...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>ジョブテーブルを更新しています...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>設定を更新しています...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>設定フォルダーテーブルを更新しています...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>設定テーブルを更新しています...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>ジョブ設定を更新しています...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>ジョブデータを更新しています...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>ジョブデータを仕上げています...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>ハッチ設定を更新しています...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>素材設定を更新しています...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>重複した素材設定を削除しています...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>ジョブ設定を変換しています...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>テーブルの値の名前を変更しています...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>ジョブ設定フォルダーを更新しています...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>ジョブフォルダーを更新しています...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>%1を削除</translation>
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
            <translation>保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>印刷</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>ダイアログ</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>説明</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>名前を付けて保存</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>次へ</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>ダイレクト印刷</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>アップロード</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>現在のマシン</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>ドライバーが選択されていません</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>印刷ファイル</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>なし</translation>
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
            <translation>%1にジョブがありません。</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex設定</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1を開く</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>印刷キュー</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>プロセスが空です</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>設定を編集</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>ハッチング間隔 %1 mm では、テストグリッドのハッチング線が多すぎます（最大 %2）。</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>テストグリッドのセル数は %1 になります。テストグリッドのセル数は最大 %2 です。</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>値 %1 が最小値 %2 を下回っています</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>値 %1 が最大値 %2 を上回っています</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>長さが %1 未満です</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>長さが %1 を超えています</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>%1 未満です</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>%1 を超えています</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>指定されたマシンでは彫刻を使用できません: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>指定されたマシンではグレースケール 3D ディザリングを使用できません: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>無効な彫刻解像度が指定されました: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>プロセスに予期しないフォーカス値があります。オートフォーカスがオンのときはすべてのプロセスのフォーカス値を設定する必要があり、オフのときはどれも設定しないでください。</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>最小値</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>最大値</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>形式が無効です</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>数値が無効です</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>ジョブ設定のエクスポート</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>設定名</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>空のプロセスもエクスポート</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>素材へエクスポート</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>設定名</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>ファームウェアのアップロード</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>アップロード</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>ファームウェアファイル</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>HEXファイル (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>現在のマシン</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>ドライバーが選択されていません</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>HEXファイルが上に表示されたマシン用であることを確認してください</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>検出されたバージョン:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>チェックサムが一致しません！ファイルが破損しています。</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>このHEXファイルは選択したマシンに対応していません。</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>選択したファイルを開けません。</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>上へ移動</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>下へ移動</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1を削除</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>フォルダー</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>%1の名前を編集</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>フォルダーを追加</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>適用</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>ジョブを破棄しています。</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>%1の実行ファイルが見つかりません。</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>%2のインストールフォルダーで%1を実行してください。</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>ファイルパーサーを起動できません。</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>ジョブデータが空です！</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>ジョブパーサーで不明なエラーが発生しました。</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>ジョブパーサーでエラーが発生しました！</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>ジョブが大きすぎます。図形が%1 MBを超えます。</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>ジョブがコンバーターの制限時間（%1 秒）を超えたため停止しました。</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>印刷データが PostScript ではありません。</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>ジョブを変換できませんでした。</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>ジョブは保持され、空き容量ができ次第、再度取り込まれます。</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>ドキュメントは一部のページの後でエラーにより終了しました。エラー前に作成されたページは保持されましたが、残りが欠けている可能性があります。</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>ドキュメントは、それ自体が示す終わりより前で終わっています。途中で切れています。含まれているページは保持されましたが、残りが欠けている可能性があります。</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>ドキュメント「%1」は、それ自体が示す終わりより前で終わっています。途中で切れています。含まれているページは保持されましたが、残りが欠けている可能性があります。</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>ドキュメント「%1」は一部のページの後でエラーにより終了しました。エラー前に作成されたページは保持されましたが、残りが欠けている可能性があります。</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>文書はプリンターに 1 ページにつき %1 部を超える部数を求めています。ジョブは最大 %1 部まで受け付けられます。</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>ジョブが大きすぎます：そのページの描画には、変換が使用できる以上のメモリが必要です。</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>K5コントロールパネル</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>%1彫刻機の設定</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>USBで接続されたK5彫刻機がありません。</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>シリアル番号</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IPアドレス</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>ネットマスク</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>ゲートウェイ</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>オフセット X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>オフセット Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>角度補正 (mrad)</translation>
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
            <translation>ジャンプ (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>レーザーオフ (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>レーザーオン (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>マーク (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>ポリゴン (ms)</translation>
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
            <translation>このページは無視され、印刷されません</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>このページを再び有効にするには、ページ番号の横のチェックボックスを選択してください</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>マシン</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>フォルダー</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>サブフォルダー</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>加工時間</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>作成日</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>印刷日</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>プレビュー</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>プロセス</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>詳細</translation>
        </message>
        <message>
            <source>History</source>
            <translation>履歴</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>メモ</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>スナップ</translation>
        </message>
        <message>
            <source>View</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>結合</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>彫刻</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>ベクター</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>新しいプロセス</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>分割基準</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>ヘアライン</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>統合先</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>最近の印刷履歴</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>マシン名</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>ここにメモを入力</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>ジョブ設定のインポート</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>ジョブ設定のエクスポート</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>クイック印刷</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>接続</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>切断</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>プレビュー平均化なし</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>バッチ平均プレビュー</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>移動平均プレビュー</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>適応型自動露出を有効化</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>適応型自動露出を無効化</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>すべて選択</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>元に戻す</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>やり直し</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>項目をプロセスへ移動</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>切り取り</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼り付け</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>同じ位置に貼り付け</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>左右反転</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>上下反転</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1を削除</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>項目</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>グループ化</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>グループ解除</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>図面をまだ読み込めません：システムのリソースが不足しています。読み込めるようになり次第表示されます。</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>ジョブが大きすぎます。図形が%1個を超える部分を含み、Job Managerで開ける量を超えています。</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>図面の一部を読み込めなかったため、ジョブから除外されています:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>ジョブの図形をデータベースから読み込めませんでした。別のプログラムがデータベースファイルを削除または置き換えた可能性があります。ジョブを保存せずに閉じ、データベースが戻ってから開き直してください。</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>ドアが開いたためHD+が停止しました。</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>テーブルが動いたためHD+が停止しました。</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>ジョブが開始されたためHD+が停止しました。</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>キャリッジが動いたためHD+が停止しました。</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>レーザーシステムでの操作によりHD+が停止しました。</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>ロータリーが接続されたためHD+が停止しました。</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>不明な理由でHD+が停止しました: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>グループ化</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>グループ解除</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>ハッチパターン %1/%2 を生成しています。</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>ハッチパターンを仕上げています。</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>ハッチ %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>ハッチングを追加</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>ハッチ角度配列</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>上へ移動</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>下へ移動</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1を削除</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>ハッチ</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>スタイル</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>間隔</translation>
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
            <translation>パス回数</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>%1モード</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>キャリッジがプレビューに表示された範囲を追従し、作業エリアの高精細画像を撮影します。</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>シリアル番号</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>エラー内容</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>接続エラー</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>彫刻機との通信でエラーが発生しました。</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>ジョブ名</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>最終印刷日</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>削除済み</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>マーク検索</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>位置合わせマークの正確な位置を検出しています。しばらくお待ちください...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>注意: マシンがUSBで接続され、シリアル番号が正しく設定されている必要があります。</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>ツールチップ</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>ジョブ設定項目を読み込む</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>ライブラリ設定を選択</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>インポート</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>インポートするジョブ設定がありません。</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>素材ライブラリ項目を読み込む</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>ライブラリ設定を選択</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>インポート</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>彫刻</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>ハッチ</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>ベクター</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>ジョブを処理しています...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>ジョブを保存しています...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>データを受信しています...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>マシン</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>ジョブに選択したフォルダーは存在しません。その間に別のプログラムが削除した可能性があります。ジョブは未分類のジョブに保存されました。</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>ジョブに選択したサブフォルダーは存在しません。その間に別のプログラムが削除した可能性があります。ジョブはそのフォルダーに保存されました。</translation>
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
            <translation>両方のインターロックが開いています</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>インターロック %1 が開いています</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>ふたが完全に閉じていることを確認してください。</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>ジョブ「%1」に保存されていない変更があります。</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>保存しますか？</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>未保存の変更</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>オートフォーカス</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>解像度</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>彫刻方向</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>グラフィックとすべてのプロセスを元の状態に戻しますか？</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>グラフィックへのこれまでの変更はすべて失われます。グラフィックは、ジョブが最初に%1に送られたときの位置に戻ります</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>元に戻す確認</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>最終印刷日</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>作成日</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>加工時間</translation>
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
            <translation>リム型</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>3爪チャック</translation>
        </message>
        <message>
            <source>None</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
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
            <translation>彫刻タイプ</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>標準</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>スタンプ</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>ベクターグリッド</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>コピー数</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>センタリング基準点</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>X位置</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Y位置</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>%1オフセット</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>正の値でセンタリング基準点を右へずらします</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>正の値でセンタリング基準点を下へずらします</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>速度補正</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>パワー補正</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>ロータリー</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>タイプ</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>ロータリー直径</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>ページ幅</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>ページ高さ</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>スタンプ設定</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>ショルダー</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>拡幅</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>フェンス</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>外側ベクター</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>外接領域</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>フェンス余白</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>ジョブ</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>素材</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>ジョブ設定</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>サブフォルダーを選択</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>項目を選択</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1を削除</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1を上へ</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1を下へ</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>デフォルトに設定</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>%1を編集</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>クイック印刷</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>サブフォルダーを追加</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>適用</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>サブフォルダーがありません</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>ここをクリックして新しいサブフォルダーを追加します。</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>ここから自分だけのライブラリ作りが始まります！</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>プリンターを選択</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>ジョブは中止されました。</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>印刷ファイルの生成が完了しました。</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>彫刻または切断するものがありません。</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>印刷エラー</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>ジョブ「%1」のページには彫刻または切断するものがありません（図面がページの外にありませんか？）。マシンには何も送信されませんでした。</translation>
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
            <translation>ジョブ設定の情報</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>オートフォーカス</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>有効</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>無効</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>ここをクリックするか、ジョブから設定をエクスポートして、このサブフォルダーに追加します。</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>フォルダー</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>フォルダー</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>未分類のジョブはありません</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>お使いのアプリケーションからアートワークを印刷してください。</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>読み込めなかった画像: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>%1 階層より深く入れ子になった部分</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>大きくなりすぎる部分のコピーとパターン塗りつぶし</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>図面のテキストが破損している %1 行目以降のすべて</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>線の端と角のマーカー（矢じりと点）</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>数字</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>記号</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>削除されたジョブ</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>「%1」の検索結果</translation>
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
            <translation>このエラーが続く場合は、Talvexサポートにお問い合わせください。</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>ジョブリストをデータベースからすべて読み取れませんでした。一部のジョブが表示されていない可能性があります。ジョブは削除されていません。もう一度お試しください。</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>ジョブフォルダーをデータベースからすべて読み取れませんでした。一部のフォルダーが一覧に表示されていない可能性があります。フォルダーは削除されていません。もう一度お試しください。</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>材料ライブラリをデータベースからすべて読み取れませんでした。一部の材料とジョブ設定が表示されていない可能性があります。何も削除されていません。もう一度お試しください。</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>マシンの印刷履歴をデータベースからすべて読み取れませんでした。一部の印刷が表示されていない可能性があります。何も削除されていません。もう一度お試しください。</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>マシンリストをデータベースからすべて読み取れませんでした。一部のマシンが表示されていない可能性があります。マシンは削除されていません。もう一度お試しください。</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>ジョブの印刷履歴をデータベースからすべて読み取れませんでした。一部の印刷が表示されていない可能性があります。何も削除されていません。もう一度お試しください。</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1は%2と接続できません。</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>多くの場合、%1が起動していないことが原因です。</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>プログラムを終了します。</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>通信リンクエラー</translation>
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
            <translation>詳細オプション</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>ファイルを選択</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>バックアップと復元</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>設定のバックアップ</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>設定の復元</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>保存済みジョブのバックアップ</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>保存済みジョブの復元</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>ユーティリティ</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>マシン画面のスクリーンショットを保存</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>未インストール</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>コントロールパネル</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>カメラシステム</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>詳細オプション</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>ファームウェアのアップロード</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>印刷ファイルのアップロード</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>マシン名</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>印刷方式</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>イーサネット</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>ドライバー</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IPアドレス</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>プリンタードライバー</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>シリアル番号</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>設定メニューに表示されるシリアル番号です。</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>本体背面に印刷されたシリアル番号ではありません。</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>マシンシリーズ</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>マシンタイプ</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>フィールドサイズ</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>レーザー出力</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>ワット</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexoシステム搭載</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>レーザーシステムには、重複しない有効な名前と有効なレーザーが少なくとも1つ必要です。</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>IP アドレスが無効です。そのアドレスではマシンに接続できません。</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>USBケーブルは現在%1です。</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>接続中</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>未接続</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>USBケーブルとシリアル番号を確認してください。</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>カメラシステムは現在%1です。</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Pexoのイーサネットケーブルとシリアル番号を確認してください。</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>イーサネットケーブルまたはWi-Fi設定を確認してください。</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>プリンターを選択</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>%1を上へ</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>レーザーシステム</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1を下へ</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>レーザーシステムを追加</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1を削除</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>はじめに、新しいレーザーシステムを追加してください。</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>新しいマシン</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>新しいマシン</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>マシン名のエラー</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>「%1」という名前のマシンはすでに存在します！</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>このマシンに重複しない名前を付けてください。</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>削除の確認</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>このマシンを削除しますか？</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1と、このマシンに関連付けられたすべての素材が完全に削除されます。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>マシンの素材ライブラリをデータベースに書き込めませんでした。別のプログラムがデータベースを使用している可能性があります。マシンに付属の素材設定は元のままです。</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>ジョブ</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>素材設定</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>ジョブ設定</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>レーザーシステム</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>プリンターを選択</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>印刷</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>再起動のお知らせ</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>プログラムは自動的に再起動します。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>テストグリッドをジョブとしてデータベースに保存できませんでした。別のプログラムがデータベースを使用しているか、ディスクがいっぱいの可能性があります。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>このエラーが続く場合は、Talvexサポートにお問い合わせください。</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>これらの設定ではテストグリッドを作成できませんでした:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>%1 の印刷キューには %2 件の印刷があり、送信されていない可能性があります。マシンに届いたものを確認し、残りをもう一度印刷してください。</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>ジョブは印刷されませんでした</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>位置合わせマークは見つかりましたが、マーク上のジョブの位置を保存できなかったため、ジョブは印刷されませんでした。別のプログラムがデータベースを使用している可能性があります。ジョブをもう一度印刷してください。</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>これらの印刷は %1 に依頼されましたが、機械に届いたかどうかは分かりません：%2。機械に届いたものを確認し、残りをもう一度印刷してください。</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>ジョブの移動先のグループがその間に削除されました。ジョブは移動されていません。</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>選んだジョブがその間に削除されました。移動されていません。</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>印刷エラー</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>ジョブ「%1」は印刷されませんでした。印刷が始まる前に別のマシンが選択されました。そのマシンを選択して、ジョブをもう一度印刷してください。</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>変更をデータベースに保存できなかったため、ジョブ「%1」は印刷されませんでした。ジョブをもう一度保存してから印刷してください。</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>未保存の変更</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>変更を保存できませんでした。%1 は、変更が保存されるか、変更を破棄してエディターが閉じられると終了します。</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>ほか %1 件（すべてプログラムのログに記載）</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>素材の情報</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>情報を編集</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>サブフォルダー</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>メモ</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>提供元: %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>ここにメモを入力</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>彫刻</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>ハッチ</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>ベクター</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>メッセージ</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>今後このメッセージを表示しませんか？</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>クリックすると詳細オプションを表示します</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>詳細オプション</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>カウントダウンを有効にする</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>カウントダウンにより、メッセージをすぐに閉じられないようにします。これにより、Talvexは発生しうる問題の解決策を確実にお伝えできます。上級ユーザーでない限り無効にしないでください。</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>選択範囲を移動</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>新しいハッチ角度配列</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>ハッチング配列 %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>度</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>増分</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>個数</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>JMへ送信</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>破棄</translation>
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
            <translation>ジョブ「%1」をデータベースに保存できませんでした。このジョブへの変更は保存されていません。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>このエラーが続く場合は、Talvexサポートにお問い合わせください。</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>ダッシュボードのエラー</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>ファイルを読み取り用に開けませんでした。</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>データベースエラー</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>データベースに項目を追加できませんでした: %1。</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>ジョブデータ</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>新しいジョブ</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>ジョブ「%1」は保持されており、データベースが使用可能になりしだい保存されます。</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>印刷ジョブ「%1」をディスクに書き込めませんでした。</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>ジョブを破棄しています。</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>印刷ジョブが空です。印刷データが含まれていません。</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>印刷ジョブ「%1」が空です。印刷データが含まれていません。</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>ジョブは保持され、次回の起動時に再度取り込まれます。</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>ジョブが大きすぎます。図形が%1個を超える部分を含み、Job Managerで開ける量を超えています。</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>ジョブはダッシュボードで取り消されました。</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>ジョブは保持され、空き容量ができ次第、再度取り込まれます。</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>印刷システムがジョブを保持し、後で再送信します。</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>印刷ジョブをディスクに書き込めませんでした。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>図面の一部を読み込めなかったため、ジョブから除外されています:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>ジョブ「%1」の図面の一部を読み込めなかったため、除外されています:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>印刷ジョブを受け取れませんでした: 同時に開いているファイルが多すぎます。</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>印刷ジョブ「%1」を受け取れませんでした: 同時に開いているファイルが多すぎます。</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>ジョブ「%1」は保持されています。データベースファイルが削除されたため、ダッシュボードを再度起動したときに保存されます。</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>すべて</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation>ベクター</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>彫刻</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>画像</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>貼り付けた項目</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>選択範囲</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>貼り付け</translation>
        </message>
    </context>
    <context>
        <name>PowerTag</name>
        <message>
            <source>Watt</source>
            <translation>ワット</translation>
        </message>
    </context>
    <context>
        <name>PreviewManager</name>
        <message>
            <source>Engrave</source>
            <translation>彫刻</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>ベクター</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>カメラジョブは1ページのみにしてください。</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Sorvekのカメラジョブは%1経由でのみサポートされます。</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>%1ボタンをクリックすると、ジョブが%2に保存され、そこから印刷できます。</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>JMへ送信</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>縮小</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>拡大</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>全体表示</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>テーブル全体</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>レーザーシステムが選択されていません。</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>このページは無視され、印刷されません</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>%1を開き、%2タブに彫刻機が少なくとも1台あることを確認してください。</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>レーザーシステム</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>彫刻機がすでに1台以上ある場合は、そのうち1台が選択されていることを確認してください。</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>このページを再び有効にするには、ページ番号の横のチェックボックスを選択してください</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1を開く</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>プロセス</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>選択範囲</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>ページ:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>ページを印刷</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>編集</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>パン</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>選択ツール</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>補助線</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>元のグラフィックに戻す</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>元に戻す</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>やり直し</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>グループ化</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>グループ解除</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>左右反転</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>上下反転</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>幅と高さを比率を保って拡大縮小</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>幅と高さを個別に拡大縮小</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>境界</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>カメラ</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>天井カメラの映像を一時停止します。</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>天井カメラの映像を開始します。</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>ビジョンシステムに再接続</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>%1ビジョンコントロール</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>アートワークのコントラストを強調</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>背景画像をコピー</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>%1でさらに詳細に表示</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>今後表示しない</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>入力された直径が許容最大直径を超えています。直径を最大値に下げました。</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>直径</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>最大直径</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>印刷の警告</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>印刷ファイルのアップロード</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>アップロード</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>不適切な印刷ファイルが検出されました</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Job Manager の印刷履歴</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>さらに表示</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>印刷キュー</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>印刷待ちのジョブはありません...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>印刷エラー</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>複数ページのPexoジョブはクイック印刷できません。</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>位置合わせマークのエラー</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>検索する位置合わせマークがありません。</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>加工台の外側にあるか、端に近すぎる位置合わせマークがあります。マシンの衝突を防ぐため、現在のジョブはキャンセルされました。</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>非対応のマシン</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>現在のレーザーシステムは位置合わせマークを検索できません。問題を防ぐため、現在のジョブはキャンセルされました。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>ジョブはデータベースに存在しないため、印刷できませんでした。その間に別のプログラムが削除した可能性があります。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>このエラーが続く場合は、Talvexサポートにお問い合わせください。</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>まだ位置合わせマークを探せません：システムのリソースが不足しています。ジョブを読み込めるようになり次第探します。</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>印刷エラー</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>印刷するジョブが見つかりませんでした。</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>このバージョンではキャリブレーション用の印刷ファイルを利用できません。</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>ファームウェアのエラー</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>選択したファイルが存在しません。</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>選択したファイルを開けません。</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>選択したファイルは空です。</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>ファームウェアの更新</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>新しいファームウェアファイルをマシンに送信しています。</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>印刷の進行状況は「%1」ウィンドウで確認できます。ファームウェアの送信後、彫刻機の指示に従ってください。</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>印刷キュー</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>キュー内の他の項目を待っています。</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>ジョブ「%1」の図面を読み込めませんでした。ジョブは印刷されませんでした。</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>ジョブ「%1」を印刷するマシンはもう設定されていません。ジョブは印刷されませんでした。</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>ジョブ「%1」の設定を読み込めませんでした。ジョブは印刷されませんでした。</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>印刷「%1」のマシンは、印刷の送信前にマシン一覧から削除されました。印刷は送信されませんでした。</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>印刷「%2」の送信前に、マシン「%1」が別のモデルに変更されました。印刷は送信されませんでした。ジョブをもう一度印刷してください。</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>印刷「%1」は送信されませんでした。順番が来る前にプログラムが終了しました。</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>キャリブレーションパターンを印刷するマシンはもう設定されていません。パターンは印刷されませんでした。</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>ファイルを送信するマシンはもう設定されていません。ファイルは送信されませんでした。</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>印刷「%2」が送信される前に、マシン「%1」のフィールドサイズが小さくされました。印刷は送信されませんでした。ジョブをもう一度印刷してください。</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>印刷「%1」は送信されませんでした：送信用のスレッドを開始できませんでした（システムのリソースが不足しています）。ジョブをもう一度印刷してください。</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>印刷が記録されていません</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>ジョブ「%1」はマシン「%2」に送信されましたが、この印刷はジョブの印刷履歴とマシンのジョブ履歴に記録されませんでした。ディスクがいっぱいか、別のプログラムがデータベースを使用している可能性があります。</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>これらのジョブはそれぞれのマシンに送信されましたが、印刷はジョブの印刷履歴とマシンのジョブ履歴に記録されませんでした。ディスクがいっぱいか、別のプログラムがデータベースを使用している可能性があります。</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>印刷「%2」が送信される前に、マシン「%1」のレーザー光源が変更されました。印刷は送信されませんでした。ジョブをもう一度印刷してください。</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Dashboard はこれらの印刷の送信中に予期せず終了しました。印刷はマシンに届いている可能性がありますが、ジョブの印刷履歴とマシンのジョブ履歴には記録されていません。もう一度印刷する前に、マシンで印刷されたかどうかを確認してください：</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>ジョブ「%1」の図面の一部を読み込めなかったため、除外されています:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>%1 ページ中 1 ページ目は機械に届きましたが、残りは届きませんでした</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>%2 ページ中 1～%1 ページ目は機械に届きましたが、残りは届きませんでした</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>印刷「%1」のマシンは、印刷の送信中にマシン一覧から削除されました：%2。</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>マシン「%1」は、印刷「%2」の送信中に別の機種に変更されました：%3。</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>マシン「%1」のレーザー源は、印刷「%2」の送信中に変更されました：%3。</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>マシン「%1」の加工範囲は、印刷「%2」の送信中に小さくされました：%3。</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>印刷「%1」の送信中にプログラムが終了しました：%2。</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>これらの印刷がマシンに届く前にプログラムが終了しました。送信されていません。もう一度印刷してください:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>%1 ページ中 1 ページ目は機械に届きましたが、残りは届きませんでした</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>%2 ページ中 1～%1 ページ目は機械に届きましたが、残りは届きませんでした</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>「%1」→ %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>%2 ページ中 %1 ページ目はマシンに届いた可能性があります。それより前のページは届き、後のページは送信されていません</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>これらの印刷がマシンの確認を待っている間にプログラムが終了しました。各マシンは印刷全体を受け取っており、まだ印刷する可能性があります。印刷済みとして記録されず、再送信もされません。再度印刷する前に、印刷されたかどうかをマシンで確認してください:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>印刷が確認されていません</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>選択範囲からプロセスを作成</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1を削除</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>プロセス</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>プロセスを統合</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>項目をプロセスへ移動</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>色で分割</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>このプロセスを色で分割できません。</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>このプロセスに複数の色が含まれていることを確認してください。</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>ヘアラインで分割</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>このプロセスをヘアラインで分割できません。</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>ヘアラインの輪郭を持つオブジェクトと、塗りつぶしまたは太い輪郭を持つオブジェクトがあることを確認してください。</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>ハッチ</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>ジョブ設定のインポート</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>素材設定のインポート</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>選択したオブジェクトの一部はこのプロセスに移動されませんでした。</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>ベクタープロセスは輪郭のみをカットします。輪郭のない塗りつぶしオブジェクトと画像はそのまま残ります。</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>%1を削除</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>プロセス</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>素材設定のインポート</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>素材へエクスポート</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>分割基準</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>ヘアライン</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>統合先</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>プロセスを仕上げています。</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>プロセスを初期化しています。</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>プロセスデータ %1/%2 を生成しています。</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>プロセスを作成</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>プロセスクエリの編集</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>プロセス名</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>新しいプロセス</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>名前を入力してください。</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>プロセスタイプ</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>オブジェクトの選択基準...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>選択範囲</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>その他すべて</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>色のみ</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>画像のみ</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>ヘアラインのみ</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>塗りつぶしのみ</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>色とヘアライン</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>色と塗りつぶし</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>このクエリは次のクエリと競合しています</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>詳細情報</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>クエリの競合は、クエリの条件が十分に絞り込まれていない場合や、他のクエリと似た条件を持つ場合に起こります。</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>たとえば、あるクエリがすべての塗りつぶしオブジェクトを選択し、別のクエリがすべての青いオブジェクトを選択すると、青いオブジェクトの一部は塗りつぶされている可能性があるため競合が生じます。代わりに、青いヘアラインのオブジェクトをすべて選択するクエリにしてください。</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>ヘアライン</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>塗りつぶし</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>画像</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>選択範囲</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>その他すべて</translation>
        </message>
        <message>
            <source>All</source>
            <translation>すべて</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>複合</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>表示</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>彫刻</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>ベクター</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>ハッチ</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>プロセスが空です</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>パワー</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>周波数</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>加工時間を計算しています...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>加工時間</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 ハッチ</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 ハッチ</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex設定</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex設定</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>プログラムのカスタマイズ</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>データベース</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>詳細オプション</translation>
        </message>
        <message>
            <source>About</source>
            <translation>バージョン情報</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>既定の長さの単位</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>%1をクリックすると変更を保存し、プログラムを再起動します。</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>%1に送信されたか%2から印刷された最後のジョブの設定を使用します。</translation>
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
            <translation>新しいジョブを受信するたびに自動で色ごとに分割します。</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>新しいジョブを受信するたびに自動でヘアラインごとに分割します。</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>新しいジョブを受信するたびに自動で色とヘアラインごとに分割します。</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>新規ジョブの設定</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>前回の設定</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>色で分割</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>ヘアラインで分割</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>色とヘアラインで分割</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>1台以上のレーザーシステムにデフォルトのジョブ設定項目が設定されています。上記の方法の代わりに、これらのジョブ設定が自動的にインポートされます。</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>%1を自動的に開く</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>このオプションがオンのとき、%1をクリックすると%2が自動的に開きます。</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>JMへ送信</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>印刷後に破棄</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>このオプションがオンのとき、%1をクリックするとジョブが破棄されます。</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>印刷</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>余白を自動拡張</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>新しいジョブの印刷可能範囲を加工台全体に自動的に広げます。</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>保存後に閉じる</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>このオプションがオンのとき、%1をクリックするとジョブ編集ダイアログが閉じます。</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>印刷後に閉じる</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>確認を表示する操作...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>マシンの削除</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>フォルダーの削除</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>サブフォルダーの削除</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>ジョブ/素材の削除</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>データベースの内容を管理</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>データベースのバックアップ</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>データベースの復元</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>データベースの圧縮</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>データベース全体を消去</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>すべてのジョブを消去</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>未分類を消去</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>ダッシュボードのジョブを消去</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 All rights reserved.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>ビルド日</translation>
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
            <translation>プロキシ対策</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>プロキシネットワークの使用による問題を解消します。</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>カメラを無効にする</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>すべてのカメラ機能を無効にします。</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>映像をオン</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>ジョブ編集ダイアログに映像を表示するかどうかを設定します。映像はジョブ編集ダイアログの%1オプションで切り替えられます。</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>映像</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>ヘアラインのしきい値</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>ヘアラインで分割する際、この値以下の太さのパスをヘアラインとみなします。</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>インチ</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>センチメートル</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>ミリメートル</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>線のつなぎ合わせ</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>余白を分離</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>標準色</translation>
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
            <translation>オフ</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>彫刻</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>ハッチ</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>ベクター</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Watts</source>
            <translation>ワット</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>未インストール</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>ユーザーが接続済み</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>キャリブレーション処理中のため、ビジョンシステムに接続できません。</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>マシンは%1として設定されていますが、天井カメラが%2台見つかりました。マシンの設定を確認してください。</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>ユーザー「%1」をビジョンシステムから切断しますか？</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>ハッチング %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>プログラムエラー</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1は%2からのみ起動できます。</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>ダッシュボードのエラー</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>%1はすでに起動しています。起動中のものを閉じてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>ジョブは中止されました。</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>フォルダー %1 に書き込めないため、%2 を起動できません。</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>フォルダー %2 に %1 のローカル接続を作成できないため、%1 を起動できません。</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>%1 が同時に開けるファイルは %2 個までで、起動するには足りません。この上限 (ulimit -n) を上げてから、%1 をもう一度起動してください。</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>%1 のクラッシュ検出システムが起動しないため、%1 を起動できません。</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>データベースの復元中は Job Manager を開けません。プログラムの再起動後に開きます。</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>プログラムを終了します。</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>OpenGLの互換性なし</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>現在のグラフィックドライバーはOpenGLに対応していません。</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>現在のグラフィックドライバーはOpenGL 3.0以降に対応していません。</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>プログラムで予期しないエラーが発生しました</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>クラッシュログを作成しました</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>プログラム設定ダイアログ（%1アイコンをクリック）のトラブルシューティングツールで、この問題を報告してください。</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>ハートビート</translation>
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
            <translation>変更をデータベースに保存できませんでした。その間に別のプログラムが項目を削除した可能性があります。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>このエラーが続く場合は、Talvexサポートにお問い合わせください。</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>変更をデータベースに保存できませんでした。別のプログラムがデータベースを使用している可能性があります。もう一度お試しください。</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>変更をデータベースに保存できませんでした。もう一度お試しください。</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>削除の確認</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>このフォルダーを削除しますか？</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1と、このフォルダー内のすべての項目とサブフォルダーが完全に削除されます。</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>このサブフォルダーを削除しますか？</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1と、このサブフォルダー内のすべての項目が完全に削除されます。</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>この項目を削除しますか？</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>削除の確認</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>初回印刷</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>新規保存</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>存在しないマシン</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>素材をインポートできませんでした: データベースから読み取れませんでした。その間に別のプログラムが削除した可能性があります。</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>ジョブ設定をインポートできませんでした: データベースから読み取れませんでした。その間に別のプログラムが削除した可能性があります。</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>素材をインポートできませんでした: その間に別のプログラムが別の種類の素材に変更しました。</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>保存先として有効なサブフォルダーを選択してください。</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>保存先として有効なフォルダーを選択してください。</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>ジョブ設定をインポートできませんでした: 保存されている設定が破損しているか空です。</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>素材をインポートできませんでした: 保存されている設定が破損しているか空です。</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>ジョブ設定をインポートできませんでした: 次の設定に有効な値がありません: %1。</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>素材をインポートできませんでした: 次の設定に有効な値がありません: %1。</translation>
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
            <translation>データがデータベースに完全に保存されていないため、ジョブを印刷できません。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>このエラーが続く場合は、Talvexサポートにお問い合わせください。</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>ジョブをデータベースに保存できませんでした。その間に別のプログラムが削除した可能性があります。変更はジョブエディターに残っています。</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>ジョブをデータベースに保存できませんでした。変更はまだジョブエディターにあります。</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>ジョブの図面をデータベースに保存できませんでした。別のプログラムが削除したか、データベースを使用している可能性があります。変更はジョブエディターに残っています。</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>ジョブ「%1」をデータベースに保存できませんでした。その間に別のプログラムが削除した可能性があります。このジョブへの変更は保存されていません。</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>ジョブ「%1」をデータベースに保存できませんでした。このジョブへの変更は保存されていません。</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>ジョブ「%1」の図面をデータベースに保存できませんでした。別のプログラムが削除したか、データベースを使用している可能性があります。このジョブへの変更は保存されていません。</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>質問が開いている間にジョブが移動または削除されました。何も削除されていません。</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>レーザーなし</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>波形</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>拡張</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>まだマシンの操作を開始できません：システムのリソースが不足しています。可能になり次第開始します。</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>選択範囲</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>複合プロセスクエリを編集しようとしています。作成・編集できるのは単純なクエリのみです。</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>変更を保存すると、複合クエリは上書きされます。</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>続行しますか？</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex設定</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>トラブルシューティング</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1を開く</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>印刷キュー</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>データベースのバックアップ</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>データベースの圧縮</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>圧縮しています...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>前回のジョブデータがデータベースに完全に保存されていない可能性があります。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>このエラーが続く場合は、Talvexサポートにお問い合わせください。</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>再起動のお知らせ</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>プログラムを終了します。</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>プログラムは自動的に再起動します。</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>データベースファイル</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>ファイルが選択されていません</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>データベースを保存</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>データベースのバックアップエラー</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>データベースをバックアップできませんでした。</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>データベースを%1圧縮できます</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>データベースを圧縮しますか？</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>数分かかる場合があり、プログラムの再起動が必要です。</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>データベースの圧縮に失敗しました。</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>データベースのバックアップの確認</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>以前のデータベースファイルに復元する前に、このデータベースをバックアップしますか？</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>復元処理をキャンセルしています。</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>データベースファイルを開く</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>データベースの復元エラー</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>データベースを復元できませんでした。</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>ファイル %1 が存在しません。</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>削除の確認</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>データベース全体の内容を削除しますか？</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>データベース内のすべてのジョブを削除しますか？</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>データベース内の印刷待ちのジョブをすべて削除しますか？</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>データベース内の未分類のジョブをすべて削除しますか？</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>データベースを更新します。データベースのバックアップをお勧めします。</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>続行する前にデータベースをバックアップしますか？</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>新しいデータベースが検出されました。破損を防ぐため、既存のデータベースをバックアップしてから削除します。</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>続行しますか？</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>非対応のデータベース</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>メインデータベースを削除できませんでした。</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>設定データベースを削除できませんでした。</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>データベースエラー</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>読み取れないデータベース</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>データベースのバージョンを読み取れないため、データベースを使用することも更新することもできません。破損を防ぐため、既存のデータベースをバックアップしてから削除します。</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>データベースの更新エラー</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>データベースを更新できません。テーブルがそのバージョンのものと一致しません。データベースは変更されていません。</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>更新前にデータベースをコピーできませんでした。データベースは変更されていません。</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>更新の手順の1つが失敗しました。</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>データベースの更新に失敗し、データベースを復元できませんでした（%1）。更新前のコピーは %2 です。</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>データベースの更新に失敗しました。データベースは更新前の状態に復元されました。</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>データベースを消去できませんでした。</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Job Manager が閉じませんでした。</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>データベースの復元</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>スイートに印刷された次のジョブは復元したデータベースにありません。もう一度印刷してください:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>データベースは消去されましたが、プログラムの設定をリセットできませんでした。</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>スイートに印刷された次のジョブは、バックアップ後に加えた変更なしで復元したデータベースにあります：</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Job Manager を起動できませんでした。</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>データベースは別のプログラムで使用中です。そのプログラムを閉じてから、ダッシュボードを再度起動してください。データベースは変更されていません。</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>データベースファイルに書き込めないため、更新できません。データベースは変更されていません。</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>置き換えたデータベースのジョブをすべて読み取ることはできませんでした。バックアップ以降にスイートに印刷されたジョブが、復元したデータベースにない可能性があります。ない場合はもう一度印刷してください。</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>ダッシュボードのエラー</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Dashboard で開けるファイルが足りなくなりました。Job Manager とプリンター ドライバーは現在 Dashboard に接続できず、送信された印刷は待機しています。不要なプログラムを閉じてください。ファイルが再び空くと、待機中の印刷が届きます。</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>データベースの更新に失敗しました。データベースは更新前の状態に復元されましたが、更新によって変更された設定はまだ元に戻せませんでした。次回の起動時に再試行します。</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>データベースを保存しているディスクがいっぱいのため、データベースを読み取れません。ディスクの空き領域を確保してから、ダッシュボードを再度起動してください。データベースは変更されていません。</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>素材ライブラリ</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>プログラムに付属の素材ライブラリを使用中のライブラリと置き換えられませんでした。使用中のライブラリを引き続き使用します。</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>プログラムに付属の素材ライブラリを配置できませんでした。今追加するマシンには、その素材設定が一切入りません。</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>プログラムのインストールが破損している可能性があります。再インストールしてください。</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>ディスクがいっぱいの可能性があります。空き容量を確保してから Dashboard を再起動してください。</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>すでに実行中の %1 が応答しませんでした。処理中または終了処理中の可能性があります。しばらくしてから %1 をもう一度起動してください。</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>データベースが %1 に置き換えられる前に Dashboard が終了しました。使用中のデータベースは復元前のものです。そのファイルを使うには、もう一度復元してください。</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>データベースが %1 にバックアップされる前に Dashboard が終了しました。もう一度バックアップしてください。</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>データベースの復元中は Job Manager を開けません。プログラムの再起動後に開きます。</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>別のプログラムが Dashboard の接続 %1 で応答しています。その間、プリンター ドライバーからの印刷と Job Manager が Dashboard に届かないことがあります。そのプログラムを閉じてください。接続が空くと Dashboard が引き継ぎます。</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Dashboard は接続 %1 を開けません: %2。開けるようになるまで、プリンター ドライバーからの印刷と Job Manager は Dashboard に届きません。Dashboard は試行を続けます。</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>最近の変更</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>最近、重要な変更を行いました！</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>エアアシストの既定値が変わりました:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>新しい彫刻プロセスではエアアシストが既定でオフ、新しいベクタープロセスでは既定でオンになります。</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>これは%1システムにのみ適用されます。その他のシステムには影響せず、エアアシストがある場合も常に既定でオフです。</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>以前は、%1システムではすべてのプロセスでエアアシストが既定でオンでした。</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>基準点を移動</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>選択範囲のサイズ変更</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>選択範囲を回転</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>名前を付けて保存</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>名前を入力してください。</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>マシン</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>レーザーシステムなし</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>フォルダー</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>フォルダーなし</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>選択できるフォルダーが少なくとも1つ必要です。</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>保存先として有効なフォルダーを選択してください。</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>サブフォルダー</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>サブフォルダーがありません</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>選択できるサブフォルダーが少なくとも1つ必要です。</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>保存先として有効なサブフォルダーを選択してください。</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>検索</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>検索をキャンセル</translation>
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
            <translation>作成日</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>最終印刷日</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>アルファベット順</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>シリアル番号</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>エラーコード</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>エラー内容</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>接続エラー</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>彫刻機との通信でエラーが発生しました。</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>ノードを移動</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>ハッチング %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>グリッドは %1 x %2 インチです。マシンのテーブルは %3 x %4 インチです。</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>グリッドは %1 x %2 %3 です。マシンのテーブルは %4 x %5 %3 です。</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>ジョブジェネレーター</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>クイックサンプルグリッドの生成</translation>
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
            <translation>彫刻</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>ハッチ</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>ベクター</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>パワー</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>周波数</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>ウェーブ</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>厚さ</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>解像度</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>ディザリング</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>間隔</translation>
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
            <translation>パス回数</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>生成 X: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>生成 X: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>フォルダー</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>サブフォルダー</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>グリッドのプロパティ</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>要素サイズ</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>列</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>行</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>オートフォーカス</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>出力位置</translation>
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
            <translation>フィールドサイズ</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>プロセスタイプ</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>サイクル</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>レーザー</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>X軸</translation>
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
            <translation>Y軸</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>グレースケール</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>ベクターグリッド</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>単方向</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>ハッチタイプ</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>往復</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Sスイープ</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>一方向</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>輪郭</translation>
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
            <translation>まだテストグリッドを作成できません：システムのリソースが不足しています。可能になり次第作成します。</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>インポートする素材がありません。</translation>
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
            <translation>最高速度は、ロータリーの最高速度と取り付けた対象物の直径によって決まります。</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>この速度制限は、角度0のハッチパターンには適用されません。</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>パワー</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>周波数</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>ウェーブ</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>最小値</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>最大値</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>インク</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>ベース</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>空のサブフォルダー</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>ここをクリックして、ライブラリに新しいカスタム項目を追加します。</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>ここをクリックして、未分類フォルダーから項目をすばやく追加します。</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>クリックして最小化</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>クリックして展開</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 項目</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1を上へ</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>サブフォルダー</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1を下へ</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>%1の名前を編集</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1を削除</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>新しい項目</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>未分類から</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>生成</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>適用</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>このジョブには%1色を超える色があります。</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>続行しますか？</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>続行しますか？</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>オン</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>すべてのファイル (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>ファイルを選択</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>ファームウェアファイルを選択</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>ボタン</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>オン</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>オン</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>項目を変形</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>無効なメールアドレス</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>このメールアドレスを確認できませんでした。変更しますか？</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>トラブルシューティングレポート</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>トラブルシューティングパッケージにメモを追加できませんでした。</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>ヘルプファイルのフォルダーを開けませんでした。ヘルプファイルの場所:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>まだトラブルシューティング パッケージを作成できません：システムのリソースが不足しています。可能になり次第作成します。</translation>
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
            <translation>クラッシュを検出しました</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>トラブルシューティング</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>ヘルプファイルの作成</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>レポートを生成</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>%1が最近クラッシュしたことを検出しました。ヘルプファイルを生成し、Talvexへ直接アップロードすることをお勧めします。今後のリリースでの問題解決に役立ちます。</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>データベースを含める（推奨）</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>すべてのジョブデータが収集されます</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>%1のマシンログを含める（推奨）</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>%1の詳細ログを収集</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>メモ</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>お客様のメールアドレス</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>メールアドレスが無効です</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>レポートサイズ</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>生成したレポートをどうしますか？</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Talvexへ直接アップロード</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>推奨</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Talvexへ手動で送信</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>レポートを作成しています...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>レポートをアップロードしています...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>ヘルプファイルのアップロードが完了しました。以下のコードをTalvexサポートにお伝えください。</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>ヘルプファイルコード</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Talvexヘルプレポートを生成しましたが、Talvexサポートにはアップロードしていません。</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>できるだけ早く解決策をご案内できるよう、このヘルプファイルをメールまたはファイル共有サービスでTalvexサポートに送ってください。</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>下のボタンをクリックすると、生成したTalvexヘルプファイルを表示します。</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>%1を表示</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Talvexヘルプレポート</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>天井カメラ</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>レンズキャリッジカメラ</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>ライブ映像</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>背景画像をコピー</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>L:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>R:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>オートフォーカスを適用</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>ビジョンシステムは正常に動作しています。</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Vuro HD+モードで動作中です。</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Vuro HD+モードを初期化しています。</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>ビジョンシステムが検出されません。</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>レーザーシステムの電源が入っていることを確認してください。</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>ビジョンシステムに接続しています。</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>ビジョンシステムが接続するまで数秒お待ちください。</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>ビジョンシステムに1件以上のエラーメッセージがあります。</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>このエラーが続く場合は、Talvexサポートにお問い合わせください。</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>ビジョンシステムをリセットしています。</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>ビジョンシステムをセットアップしています。</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>ビジョンシステムを更新しています。数分かかる場合があります。マシンの電源を切らないでください。</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>1台以上のカメラがキャリブレーションされていません。</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>カメラのキャリブレーションを行ってください。</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>他のユーザーがビジョンシステムに接続しています。</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>ビジョンシステムのエラー</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>ビジョンシステム</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>USB接続が検出されません。</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>USBケーブルがレーザーシステムとコンピューターにしっかり接続されていることを確認してください。%1でビジョンジョブを行うにはUSB接続が必要です。</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>マシンはビジー状態です。</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>ビジョンシステム</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>ビジョンシステムのエラー</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>再接続</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>トラブルシューティングのエラー</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>パッケージを作成できません...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>項目を選択</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>サブフォルダーを選択</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>輪郭</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Sスイープ</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>一方向</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>往復</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>未分類のジョブ</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>すべてのジョブフォルダー</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>一時ジョブ</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>未分類の設定</translation>
        </message>
    </context>
</TS>
