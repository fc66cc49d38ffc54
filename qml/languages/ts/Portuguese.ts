<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Organizar trabalhos</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Selecione todos os trabalhos a mover de Trabalhos sem categoria</translation>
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
            <translation>Novo sistema a laser</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Concluir</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Avançar</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Inválido</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Não instalado</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Ignorar</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Sistemas na sua rede</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Procurando sistemas na sua rede</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>Nenhum sistema a laser encontrado na sua rede!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Verifique se a gravadora está ligada, conectada por Ethernet ou USB e com o firmware mais recente.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Este recurso não funciona com os seguintes tipos de gravadoras</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Meu sistema não está na lista</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Adicionar manualmente</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Selecione a série do sistema</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Selecione o modelo</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Selecione qual laser %1 está instalado</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Informe os dados de impressão</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Endereço IP</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Escolher %1</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Driver de impressão</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Informe dados adicionais (opcional)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Número de série</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>É o número de série exibido no menu de configuração.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>NÃO é o número de série impresso na traseira da máquina.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Sistema Pexo instalado</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Tamanho do campo</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Dê um nome a este sistema a laser</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>O sistema a laser precisa ter um nome</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>O nome do sistema a laser deve ser único</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>Laser %1</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Usar %1</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Outro</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Sucesso!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Não foi possível conectar à máquina selecionada. Verifique se a máquina está ligada.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>Não foi possível executar a ação na máquina. O firmware da máquina pode precisar de atualização.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>Não foi possível acessar o arquivo selecionado.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>O backup dos trabalhos salvos foi concluído.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>O backup da configuração foi concluído.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>Os trabalhos salvos foram restaurados.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>A configuração foi restaurada. Reinicie o sistema a laser.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>A captura de tela foi salva.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>O arquivo selecionado não é um arquivo de backup ou está danificado. Nada foi enviado para a máquina.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Espessura</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>Apalpador</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>Solução de problemas</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Configurações do Talvex</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Fila de impressão</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Sistema de câmeras</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Calibração</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Calibrar câmeras superiores</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Calibrar câmera da lente</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Vídeo ao vivo</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Câmera superior</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Câmera do carro da lente</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Calibração da câmera da lente</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Calibração das câmeras superiores</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Prosseguir</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Coloque o alvo de calibração na mesa da máquina com o círculo verde no canto superior esquerdo e feche a tampa.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>As câmeras superiores de %1 serão calibradas.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Pressione Prosseguir quando estiver pronto.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Calibrando as câmeras superiores...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Isso pode levar alguns minutos.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Coloque uma chapa de material no canto superior esquerdo da mesa, grande o bastante para um padrão de 6 x 6 polegadas.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>O padrão de calibração será enviado para %1.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Pressione Prosseguir para enviá-lo.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>O padrão de calibração foi enviado à máquina. Inicie o trabalho na máquina.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Aguarde até o padrão ser gravado e deixe o material no lugar.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>O carro se move até as marcas de calibração e procura o padrão gravado...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Iniciando a calibração...</translation>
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
            <translation>Selecione no vídeo a marca de registro que corresponde à marca destacada em ROSA na pré-visualização de impressão.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Confirmar e imprimir</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Confirme que a sobreposição vetorial coincide com o corte vetorial pretendido. Uma busca rápida localizará com exatidão todas as marcas de registro para o corte mais preciso possível.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Aguarde...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Aguarde enquanto a posição exata das marcas de registro é localizada...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Prosseguir</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Etapa anterior</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Escolher outra marca</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Restaurar tamanho da pré-visualização</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Reduzir pré-visualização</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Vermelho</translation>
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
            <translation>Vermelho escuro</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Verde escuro</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Azul escuro</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Amarelo</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Ciano</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>Amarelo escuro</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Magenta escuro</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Ciano escuro</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Preto</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>Cinza 90%</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>Cinza 80%</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>Cinza 70%</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>Cinza 60%</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>Cinza 50%</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>Cinza 40%</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>Cinza 30%</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>Cinza 20%</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>Cinza 10%</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>Vermelho CMYK</translation>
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
            <translation>Amarelo CMYK</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>Magenta CMYK</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>Ciano CMYK</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>Preto CMYK</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>Cinza 90% CMYK</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>Cinza 80% CMYK</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>Cinza 70% CMYK</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>Cinza 60% CMYK</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>Cinza 50% CMYK</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>Cinza 40% CMYK</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>Cinza 30% CMYK</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>Cinza 20% CMYK</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>Cinza 10% CMYK</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Inválido</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Aviso de reinício</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>O programa precisa ser reiniciado para aplicar esta alteração.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Deseja reiniciar o programa agora?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>Não foi possível salvar a configuração. Outro programa pode estar usando a configuração; tente novamente.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>Não foi possível salvar a configuração. O disco pode estar cheio; libere espaço e tente novamente.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Criar linha de construção</translation>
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
            <translation>Fila de impressão</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Configurações do Talvex</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Sair (não recomendado)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Um trabalho de impressão está sendo recebido!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Imprimindo página %1 de %2</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Conectando a %1.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Não foi possível conectar ao endereço IP informado: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Solução de proxy</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Configurações do Talvex</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opções avançadas</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Pode ser necessário ativar a opção %1. Ative a opção %1 em %2.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>Enviando %1 KB para %2.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Envio do arquivo de impressão concluído.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>%1 KB de %2 KB enviados.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Ocorreu um erro.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Erro de impressão</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Não foi possível conectar ao driver informado: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Não foi possível enviar o arquivo de impressão para %1: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>O arquivo de impressão "%1" está vazio. Nada foi enviado para %2.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>A página %1 de %2 da impressão "%3" não foi enviada por completo para %4.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>A impressão "%1" não foi enviada por completo para %2.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>O nome %1 não foi resolvido na rede em %2 s.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>A máquina deixou de receber os dados da impressão.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>A máquina não respondeu a tempo.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>A máquina recusou a impressão.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>A máquina encerrou a ligação antes de ter recebido toda a impressão.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>O lado de rede da máquina recebeu toda a impressão, mas a máquina não confirmou que a leu: não encerrou a ligação dentro de %1 s. Ainda a poderá imprimir: verifique na máquina antes de imprimir o trabalho novamente.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Respondeu %1 ao pedido para aceitar um novo trabalho de impressão: pode estar ocupada ou não estar pronta. Verifique a máquina e imprima o trabalho novamente.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Respondeu %1 ao nome e à descrição do trabalho de impressão. Imprima o trabalho novamente; se for recusado de novo, reinicie a máquina.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Respondeu %1 ao tamanho do arquivo de impressão (%2 KB): pode não ter espaço para ele. Remova os trabalhos concluídos da memória da máquina e imprima o trabalho novamente.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Respondeu %1 depois de receber o arquivo de impressão. Verifique a máquina e imprima o trabalho novamente.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Respondeu %1 enquanto recebia o arquivo de impressão, antes de recebê-lo por inteiro. Verifique a máquina e imprima o trabalho novamente.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Observação: a impressão foi cancelada. Este trabalho não será enviado ao sistema a laser.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Erro ao gerar a impressão</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Erro não tratado.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se o erro persistir, entre em contato com o suporte Talvex.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Gerando dados de gravação.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Não é possível gerar dados de %1 para este sistema a laser.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Para criar uma cerca, é preciso pelo menos um processo vetorial.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Informe uma cerca válida para este trabalho de carimbo.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Calculando o perfil vetorial.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Não foi possível determinar as áreas preenchidas para a hachura.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Determinando todas as áreas preenchidas.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachura</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Gerando página %1 de %2.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Transformação inválida para imprimir este trabalho.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Todos os processos deste trabalho estão desativados ou vazios. Ative pelo menos um processo não vazio antes de imprimir.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Trabalhos de carimbo e 3D não podem ser impressos com processos de fibra.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Este trabalho não cabe na mesa da máquina. Imprima novamente na máquina correta ou, se for um trabalho com câmera, procure as marcas de registro de novo.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>Uma imagem na página %1 do trabalho "%2" não pôde ser lida por inteiro: seus dados estão danificados ou truncados.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Partes deste trabalho estão fora da área de trabalho e não serão impressas por inteiro.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Atualizando o banco de dados</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Atualizando máquinas...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Atualizando a tabela de trabalhos...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Atualizando configurações...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Atualizando a tabela de pastas de configurações...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Atualizando a tabela de configurações...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Atualizando configurações de trabalho...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Atualizando dados de trabalho...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Finalizando dados de trabalho...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Atualizando configurações de hachura...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Atualizando configurações de material...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Removendo configurações de material duplicadas...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Convertendo configurações de trabalho...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Renomeando valores de tabela...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Atualizando pastas de configurações de trabalho...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Atualizando pastas de trabalhos...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>Excluir %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Item(ns)</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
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
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Caixa de diálogo</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Salvar como</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Avançar</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Impressão direta</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Máquina atual</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Nenhum driver selecionado</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>Arquivo de impressão</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Padrão</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>Não há trabalhos em %1.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Configurações do Talvex</translation>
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
            <translation>Fila de impressão</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>O processo está vazio</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Editar configurações</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Um espaçamento de hachura de %1 mm gera linhas de hachura demais para a grade de teste (no máximo %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>A grade de teste teria %1 células; uma grade de teste pode ter no máximo %2 células.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>O valor %1 é menor que o mínimo %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>O valor %1 é maior que o máximo %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>o comprimento é menor que %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>o comprimento é maior que %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>menor que %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>maior que %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>A gravação não está disponível para a máquina indicada: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>O pontilhado 3D em tons de cinza não está disponível para a máquina indicada: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>Foi indicada uma resolução de gravação inválida: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Valor de foco inesperado em um processo. Com o foco automático ligado, todos os valores de foco dos processos devem ser definidos; desligado, nenhum deve ser.</translation>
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
            <translation>Formato inválido</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Número inválido</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Exportar configurações de trabalho</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Nome das configurações</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Exportar processos vazios</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sim</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>Exportar para material</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Nome das configurações</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Enviar firmware</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>Arquivo de firmware</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Arquivos hex (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Máquina atual</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Nenhum driver selecionado</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Verifique se o arquivo hex é destinado à máquina selecionada acima</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Versão detectada:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>A soma de verificação não confere! O arquivo está corrompido.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Este arquivo hex não corresponde à máquina selecionada.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Não é possível abrir o arquivo selecionado.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Mover para cima</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Mover para baixo</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Excluir %1</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Pasta</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Editar nome de %1</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Adicionar pasta</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Aceitar</translation>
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
            <translation>Descartando o trabalho.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>O executável %1 não foi encontrado.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Execute %1 na pasta de instalação de %2.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Não foi possível iniciar o analisador de arquivos.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>Os dados do trabalho estão vazios!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>Ocorreu um erro desconhecido no analisador de trabalhos.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>O analisador de trabalhos encontrou um erro!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>O trabalho é grande demais: seu desenho ocuparia mais de %1 MB.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>O trabalho excedeu o limite de tempo do conversor de %1 segundos e foi interrompido.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>Os dados de impressão não são PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>Não foi possível converter o trabalho.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>O trabalho é mantido e será recebido novamente assim que houver espaço para ele.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>O documento terminou com um erro após algumas das suas páginas. As páginas criadas antes do erro foram mantidas; o restante pode estar em falta.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>O documento termina antes do fim que anuncia: foi cortado pelo caminho. As páginas que contém foram mantidas; o restante pode estar em falta.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>O documento "%1" termina antes do fim que anuncia: foi cortado pelo caminho. As páginas que contém foram mantidas; o restante pode estar em falta.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>O documento "%1" terminou com um erro após algumas das suas páginas. As páginas criadas antes do erro foram mantidas; o restante pode estar em falta.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>O documento pede à impressora mais de %1 cópias de uma página; um trabalho é aceite com no máximo %1 cópias.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>O trabalho é demasiado grande: desenhar uma das suas páginas exigiria mais memória do que a conversão pode usar.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>Painel de controle K5</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>Configurar uma gravadora %1</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>Nenhuma gravadora K5 conectada por USB.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Número de série</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Endereço IP</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Máscara de rede</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Gateway</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>Deslocamento X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Deslocamento Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Ajuste de ângulo (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Pequeno</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Médio</translation>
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
            <translation>Laser desligado (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Laser ligado (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Marcação (ms)</translation>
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
            <translation>Esta página é ignorada e não será impressa</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Marque a caixa ao lado do número da página para reativar esta página</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Máquina</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Pasta</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subpasta</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Tempo de execução</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Criado</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Impresso</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Pré-visualização</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Processos</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avançado</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Histórico</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Encaixe</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Exibir</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Combinado</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vetor</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Novo processo</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Dividir por</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Linhas finas</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Mesclar com</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Histórico de impressão recente</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Nome da máquina</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Digite notas aqui</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importar configurações de trabalho</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Exportar configurações de trabalho</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Impressão rápida</translation>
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
            <translation>Sem média na pré-visualização</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Pré-visualização com média por lote</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Pré-visualização com média móvel</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Ativar exposição automática adaptativa</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Desativar exposição automática adaptativa</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Selecionar tudo</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Refazer</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Mover itens para o processo</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Recortar</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Colar</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Colar no lugar</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Espelhar horizontalmente</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Espelhar verticalmente</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Excluir %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Item(ns)</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Agrupar itens</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Desagrupar itens</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>O desenho ainda não pode ser lido: o sistema está sem recursos. Ele será mostrado assim que puder ser lido.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>O trabalho é grande demais: seu desenho tem mais de %1 partes, mais do que o Job Manager consegue abrir.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Partes do desenho não puderam ser lidas e foram deixadas fora do trabalho:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>Não foi possível ler o desenho do trabalho da base de dados. Outro programa pode ter removido ou substituído o ficheiro da base de dados. Feche o trabalho sem o guardar e abra-o de novo quando a base de dados voltar.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>O HD+ parou porque a porta foi aberta.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>O HD+ parou porque a mesa foi movida.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>O HD+ parou porque um trabalho foi iniciado.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>O HD+ parou porque o carro foi movido.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>O HD+ parou por uma ação do usuário no sistema a laser.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>O HD+ parou porque um rotativo está conectado.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>O HD+ parou por um motivo desconhecido: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Agrupar itens</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Desagrupar itens</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Gerando padrão de hachura %1 de %2.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Finalizando padrões de hachura.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Hachura %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Adicionar hachura</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Série de ângulos de hachura</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Mover para cima</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Mover para baixo</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Excluir %1</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachura</translation>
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
            <translation>Espaçamento</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ângulo</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>graus</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Passadas</translation>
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
            <translation>O carro acompanhará a área visível na pré-visualização para fornecer imagens em alta definição da área de trabalho.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Número de série</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Texto do erro</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Erro de conexão</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Ocorreu um erro na comunicação com uma gravadora.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Nome do trabalho</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Última impressão</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Removido</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Rotina de busca</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Aguarde enquanto a posição exata das marcas de registro é localizada...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Observação: a máquina deve estar conectada por USB e o número de série deve estar configurado corretamente.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Dica</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Carregar item de configurações de trabalho</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Selecionar configuração da biblioteca</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>Não há configurações de trabalho para importar.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Carregar item da biblioteca de materiais</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Selecionar configuração da biblioteca</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachura</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vetor</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>Processando trabalho...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Salvando trabalho...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Recebendo dados...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Máquina</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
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
            <translation>A pasta escolhida para o trabalho não existe mais; outro programa pode tê-la removido nesse meio tempo. O trabalho foi salvo entre os Trabalhos sem categoria.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>A subpasta escolhida para o trabalho não existe mais; outro programa pode tê-la removido nesse meio tempo. O trabalho foi salvo na sua pasta.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Ambos os intertravamentos abertos</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Intertravamento %1 aberto</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Verifique se a tampa está totalmente fechada.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>O trabalho "%1" tem alterações que não foram salvas.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Deseja salvá-las?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Alterações não salvas</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Foco automático</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolução</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Direção de gravação</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Tem certeza de que deseja voltar os gráficos e todos os processos ao estado original?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Todas as alterações anteriores nos gráficos serão perdidas. Os gráficos voltarão às posições de quando o trabalho foi enviado pela primeira vez para %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Confirmar reversão</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Última impressão</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Criado</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Tempo de execução</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Não calculado</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Tipo aro</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>Placa de 3 castanhas</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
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
            <translation>Esquerda-centro</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Direita-centro</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Centro-topo</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Centro-base</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Superior esquerdo</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Superior direito</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Inferior esquerdo</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Inferior direito</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Tipo de gravação</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Padrão</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Carimbo</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Grade vetorial</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Cópias</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Ponto de centralização</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>Posição X</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Posição Y</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>Deslocamento %1</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Valores positivos deslocam o ponto de centralização para a direita</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Valores positivos deslocam o ponto de centralização para baixo</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Comp. de velocidade</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Comp. de potência</translation>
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
            <translation>Diâmetro do rotativo</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Largura da página</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Altura da página</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Configurações de carimbo</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Ombro</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Alargamento</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Cerca</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Vetor externo</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Área delimitadora</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Margens da cerca</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Trabalho</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Configurações de trabalho</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Selecione uma subpasta</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Selecione um item</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Excluir %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Mover %1 para cima</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Mover %1 para baixo</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Definir como padrão</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>Editar %1</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Impressão rápida</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Adicionar subpasta</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Aceitar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Nenhuma subpasta</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Clique aqui para adicionar uma nova subpasta.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>É o começo da sua própria biblioteca!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Selecione uma impressora</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>O trabalho foi interrompido.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Geração do arquivo de impressão concluída.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Nada para gravar ou cortar.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Erro de impressão</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>O trabalho "%1" não tem nada para gravar ou cortar nas suas páginas (o desenho está fora da página?). Nada foi enviado para a máquina.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Informações das configurações de trabalho</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Foco automático</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Desativado</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Clique aqui, ou exporte as configurações de um trabalho, para preencher esta subpasta.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Pastas</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Pastas</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Nenhum trabalho sem categoria</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Imprima uma arte a partir do seu programa favorito.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Imagens que não puderam ser lidas: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Partes aninhadas em mais de %1 níveis</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Cópias de partes e preenchimentos de padrão que seriam grandes demais</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Tudo a partir da linha %1, onde o texto do desenho está danificado</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Marcadores (pontas de seta e pontos) nas extremidades e cantos das linhas</translation>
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
            <translation>Caractere</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Trabalho excluído</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Resultados da busca por %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se o erro persistir, entre em contato com o suporte Talvex.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>Não foi possível ler por completo a lista de trabalhos do banco de dados: podem faltar trabalhos nela. Nenhum trabalho foi removido; tente novamente.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>Não foi possível ler por completo as pastas de trabalhos do banco de dados: podem faltar pastas na lista. Nenhuma pasta foi removida; tente novamente.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>Não foi possível ler por completo a biblioteca de materiais do banco de dados: podem faltar materiais e configurações de trabalho nela. Nada foi removido; tente novamente.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Não foi possível ler por completo o histórico de impressão da máquina do banco de dados: podem faltar impressões nele. Nada foi removido; tente novamente.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>Não foi possível ler por completo a lista de máquinas do banco de dados: podem faltar máquinas nela. Nenhuma máquina foi removida; tente novamente.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Não foi possível ler por completo o histórico de impressão do trabalho do banco de dados: podem faltar impressões nele. Nada foi removido; tente novamente.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 não consegue se conectar a %2.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Geralmente isso acontece porque %1 não está em execução.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>O programa será encerrado.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Erro no link de comunicação</translation>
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
            <translation>Opções avançadas</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Escolha um arquivo</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Backup e restauração</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Backup da configuração</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Restaurar configuração</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Backup dos trabalhos salvos</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Restaurar trabalhos salvos</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Utilitários</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Salvar captura de tela da máquina</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Não instalado</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Painel de controle</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Sistema de câmeras</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opções avançadas</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Enviar firmware</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Enviar arquivo de impressão</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Nome da máquina</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Tipo de impressão</translation>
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
            <translation>Endereço IP</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Driver de impressão</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Número de série</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>É o número de série exibido no menu de configuração.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>NÃO é o número de série impresso na traseira da máquina.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Série da máquina</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Tipo de máquina</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Tamanho do campo</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Potência do laser</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Watts</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Sistema Pexo instalado</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>Sistemas a laser precisam de um nome válido e único e de pelo menos um laser válido.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>O endereço IP não é válido: nenhuma máquina pode ser alcançada nele.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>O cabo USB está %1.</translation>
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
            <translation>Verifique o cabo USB e o número de série.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>O sistema de câmeras está %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Verifique o cabo Ethernet do Pexo e o número de série.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Verifique o cabo Ethernet ou as configurações de Wi-Fi.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Selecione uma impressora</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>Mover %1 para cima</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Sistema a laser</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Mover %1 para baixo</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Adicionar sistema a laser</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Excluir %1</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Para começar, adicione primeiro um novo sistema a laser.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Nova máquina</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Nova máquina</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Erro no nome da máquina</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>Já existe uma máquina chamada "%1"!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Dê a esta máquina um nome único.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmar exclusão</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Tem certeza de que deseja excluir esta máquina?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 e todos os materiais associados a esta máquina serão excluídos permanentemente.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>A biblioteca de materiais da máquina não pôde ser gravada no banco de dados. Outro programa pode estar usando o banco de dados; as configurações de materiais fornecidas da máquina permanecem como estavam.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>TRABALHOS</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>CONFIGURAÇÕES DE MATERIAL</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>CONFIGURAÇÕES DE TRABALHO</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>SISTEMA A LASER</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Selecione uma impressora</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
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
            <translation>Excluir</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Aviso de reinício</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>O programa será reaberto automaticamente.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>Não foi possível salvar a grade de teste como trabalho no banco de dados. Outro programa pode estar usando o banco de dados, ou o disco pode estar cheio.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se o erro persistir, entre em contato com o suporte Talvex.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>Nenhuma grade de teste foi criada com estas configurações:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>A fila de impressão do %1 tinha %2 impressão(ões), que podem não ter sido enviadas. Verifique o que chegou à máquina e imprima as outras novamente.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Trabalho não impresso</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>As marcas de registro foram encontradas, mas a posição do trabalho sobre elas não pôde ser salva, por isso o trabalho não foi impresso. Outro programa pode estar usando o banco de dados: imprima o trabalho novamente.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Estas impressões foram pedidas ao %1 e não se sabe se chegaram à máquina: %2. Verifique o que chegou à máquina e imprima as outras novamente.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>O grupo para onde os trabalhos iam foi removido entretanto; nenhum trabalho foi movido.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Um trabalho escolhido foi removido entretanto; não foi movido.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Erro de impressão</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>O trabalho "%1" não foi impresso: outra máquina foi escolhida antes que sua impressão pudesse começar. Escolha a máquina e imprima o trabalho novamente.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>O trabalho "%1" não foi impresso porque suas alterações não puderam ser salvas no banco de dados. Salve o trabalho novamente e depois imprima-o.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Alterações não salvas</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>Não foi possível guardar as alterações. O %1 termina assim que forem guardadas ou o editor for fechado sem elas.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>e mais %1, todas indicadas no registo do programa</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Informações do material</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Editar informações</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subpasta</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Fornecido por %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Digite notas aqui</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachura</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vetor</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>Mensagem</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Não mostrar esta mensagem novamente?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Clique para ver as opções avançadas</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opções avançadas</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Ativar contagem regressiva</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>A contagem regressiva impede que a mensagem seja fechada de imediato. Assim o Talvex comunica com clareza as soluções para problemas que possam surgir. Não desative a menos que seja um usuário avançado.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Mover seleção</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Nova série de ângulos de hachura</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Série de hachura %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>graus</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Incremento</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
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
            <translation>Enviar ao JM</translation>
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
            <translation>Aviso</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Não foi possível salvar o trabalho "%1" no banco de dados; as alterações feitas nele não foram salvas.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se o erro persistir, entre em contato com o suporte Talvex.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Erro do Dashboard</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>Não foi possível abrir o arquivo para leitura.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Erro de banco de dados</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>O banco de dados não conseguiu adicionar o item a: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Dados do trabalho</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Novos trabalhos</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>O trabalho "%1" foi mantido e será salvo assim que o banco de dados estiver disponível.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>Não foi possível gravar no disco o trabalho de impressão "%1".</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>Descartando o trabalho.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>O trabalho de impressão está vazio: não contém dados de impressão.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>O trabalho de impressão "%1" está vazio: não contém dados de impressão.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>O trabalho é mantido e será recebido novamente no próximo início.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>O trabalho é grande demais: seu desenho tem mais de %1 partes, mais do que o Job Manager consegue abrir.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>O trabalho foi cancelado no Dashboard.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>O trabalho é mantido e será recebido novamente assim que houver espaço para ele.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>O sistema de impressão mantém o trabalho e envia-o novamente mais tarde.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>Não foi possível gravar no disco o trabalho de impressão.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Partes do desenho não puderam ser lidas e foram deixadas fora do trabalho:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Partes do desenho do trabalho "%1" não puderam ser lidas e foram deixadas de fora:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>Não foi possível receber o trabalho de impressão: há demasiados ficheiros abertos ao mesmo tempo.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>Não foi possível receber o trabalho de impressão "%1": há demasiados ficheiros abertos ao mesmo tempo.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>O trabalho "%1" foi mantido; o arquivo do banco de dados foi removido, por isso será salvo quando o painel for iniciado novamente.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Tudo</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation>Vetor</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravar</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Imagens</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Itens colados</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Seleção</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Colar</translation>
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
            <translation>Gravar</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vetor</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>Trabalhos com câmera devem ter apenas uma página.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Trabalhos com câmera para o Sorvek só são suportados por meio de %1.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Clique no botão %1 para salvar o trabalho em %2, onde ele poderá ser impresso.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Enviar ao JM</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Diminuir zoom</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Aumentar zoom</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Ajustar</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>À mesa</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Nenhum sistema a laser selecionado.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Esta página é ignorada e não será impressa</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Abra %1 e verifique se há pelo menos uma gravadora na aba %2.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>SISTEMA A LASER</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Se já houver uma ou mais gravadoras, verifique se uma delas está selecionada.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Marque a caixa ao lado do número da página para reativar esta página</translation>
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
            <translation>Processos</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Seleção</translation>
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
            <translation>Mover vista</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Ferramenta de seleção</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Linha de construção</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Voltar aos gráficos originais</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Refazer</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Agrupar itens</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Desagrupar itens</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Espelhar horizontalmente</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Espelhar verticalmente</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Redimensionar largura e altura proporcionalmente</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Redimensionar largura e altura separadamente</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Limite</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Câmera</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Pausar o vídeo da câmera superior.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Iniciar o vídeo da câmera superior.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Reconectar ao sistema de visão</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>Controles de visão %1</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Realçar contraste da arte</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Copiar imagem de fundo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Mais detalhes com %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Não mostrar novamente</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>O diâmetro informado é maior que o diâmetro máximo permitido. O diâmetro foi reduzido ao valor máximo.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Diâmetro</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Diâmetro máximo</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Aviso de impressão</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Enviar arquivo de impressão</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Arquivo de impressão inadequado detectado</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Histórico de impressão do Job Manager</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Mostrar mais</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Fila de impressão</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Nenhum trabalho na fila de impressão...</translation>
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
            <translation>Erro de impressão</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Não é possível fazer impressão rápida de um trabalho Pexo com várias páginas.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Erro nas marcas de registro</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Não há marcas de registro para procurar.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Há marcas de registro fora da mesa da máquina ou muito perto da borda. O trabalho foi cancelado para evitar uma colisão da máquina.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Máquina incompatível</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>O sistema a laser atual não consegue procurar marcas de registro. O trabalho foi cancelado para evitar outros problemas.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>Não foi possível imprimir o trabalho porque ele não está mais no banco de dados. Outro programa pode tê-lo removido nesse meio tempo.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se o erro persistir, entre em contato com o suporte Talvex.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>As marcas de registro ainda não podem ser procuradas: o sistema está sem recursos. Elas serão procuradas assim que o trabalho puder ser lido.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Erro de impressão</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>O trabalho a imprimir não foi encontrado.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>O arquivo de impressão de calibração não está disponível nesta versão.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Erro de firmware</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>O arquivo selecionado não existe.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Não é possível abrir o arquivo selecionado.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>O arquivo selecionado está vazio.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Atualização de firmware</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>O novo arquivo de firmware está sendo enviado à máquina.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Acompanhe o progresso na janela "%1". Depois do envio do firmware, siga as instruções na gravadora.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Fila de impressão</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>Aguardando outros itens da fila.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>Não foi possível ler o desenho do trabalho "%1". O trabalho não foi impresso.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>A máquina para imprimir o trabalho "%1" já não está configurada. O trabalho não foi impresso.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>Não foi possível ler as configurações do trabalho "%1". O trabalho não foi impresso.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>A máquina da impressão "%1" foi removida da lista de máquinas antes de a impressão ser enviada. A impressão não foi enviada.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>A máquina "%1" foi alterada para outro modelo antes de a impressão "%2" ser enviada. A impressão não foi enviada; imprima o trabalho novamente.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>A impressão "%1" não foi enviada: o programa terminou antes da sua vez.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>A máquina para imprimir o padrão de calibração já não está configurada. O padrão não foi impresso.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>A máquina para a qual enviar o arquivo não está mais configurada. O arquivo não foi enviado.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>O tamanho do campo da máquina "%1" foi reduzido antes de a impressão "%2" ser enviada. A impressão não foi enviada; imprima o trabalho novamente.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>A impressão "%1" não foi enviada: não foi possível iniciar uma thread para enviá-la (o sistema está sem recursos). Imprima o trabalho novamente.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Impressão não registada</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>O trabalho "%1" foi enviado para a máquina "%2", mas a impressão não foi registada no histórico de impressão do trabalho nem no histórico de trabalhos da máquina. O disco pode estar cheio, ou outro programa pode estar a usar a base de dados.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Estes trabalhos foram enviados para as suas máquinas, mas as impressões não foram registadas nos históricos de impressão dos trabalhos nem nos históricos de trabalhos das máquinas. O disco pode estar cheio, ou outro programa pode estar a usar a base de dados.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>A fonte laser da máquina "%1" foi alterada antes de a impressão "%2" ser enviada. A impressão não foi enviada; imprima o trabalho novamente.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>O Dashboard terminou inesperadamente enquanto enviava estas impressões. Podem ter chegado às suas máquinas, mas não estão registadas nos históricos de impressão dos trabalhos nem nos históricos de trabalhos das máquinas. Verifique nas máquinas se foram impressas antes de as imprimir novamente:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Partes do desenho do trabalho "%1" não puderam ser lidas e foram deixadas de fora:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>a página 1 de %1 chegou à máquina, as restantes não</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>as páginas 1 a %1 de %2 chegaram à máquina, as restantes não</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>A máquina da impressão "%1" foi removida da lista de máquinas enquanto a impressão era enviada: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>A máquina "%1" foi alterada para outro modelo enquanto a impressão "%2" era enviada: %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>A fonte laser da máquina "%1" foi alterada enquanto a impressão "%2" era enviada: %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>A área de trabalho da máquina "%1" foi reduzida enquanto a impressão "%2" era enviada: %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>O programa terminou enquanto a impressão "%1" era enviada: %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>O programa terminou antes de estas impressões chegarem às suas máquinas. Não foram enviadas; imprima-as novamente:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>a página 1 de %1 chegou à máquina, as restantes não</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>as páginas 1 a %1 de %2 chegaram à máquina, as restantes não</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>"%1" para %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>a página %1 de %2 pode ter chegado à máquina; as páginas anteriores chegaram, as seguintes não foram enviadas</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>O programa terminou enquanto estas impressões aguardavam a confirmação das suas máquinas. Cada máquina tinha a impressão inteira e ainda pode imprimi-la: não está registada como impressa e não é enviada novamente. Verifique na máquina se foi impressa antes de a imprimir novamente:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Impressão não confirmada</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Criar processo a partir da seleção</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Excluir %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Processo</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Mesclar processos</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Mover itens para o processo</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Dividir por cor</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Não é possível dividir este processo por cor.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Verifique se há várias cores neste processo.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Dividir por linhas finas</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Não é possível dividir este processo por linhas finas.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Verifique se há objetos com contorno de linha fina e objetos com preenchimento ou contorno grosso.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachura</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importar configurações de trabalho</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importar configurações de material</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Alguns dos objetos escolhidos não foram movidos para este processo.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Um processo vetorial corta apenas contornos: objetos preenchidos sem contorno e imagens ficam onde estão.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>Excluir %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Processo</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importar configurações de material</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Exportar para material</translation>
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
            <translation>Cor</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Linhas finas</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Mesclar com</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Finalizando processos.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Inicializando processos.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Gerando dados do processo %1 de %2.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Criar processo</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Editar consulta de processo</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Nome do processo</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Novo processo</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Digite um nome.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Tipo de processo</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Selecionar objetos por...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Seleção</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Todo o resto</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Somente cor</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Somente imagens</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Somente linhas finas</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Somente preenchimentos</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Cor e linhas finas</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Cor e preenchimentos</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Esta consulta conflita com a seguinte consulta</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Mais informações</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Conflitos ocorrem quando as consultas não são específicas o bastante ou têm componentes semelhantes aos de outra consulta.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Por exemplo, se uma consulta seleciona todos os objetos preenchidos e outra todos os objetos azuis, pode haver conflito, pois alguns objetos azuis também podem ser preenchidos. Em vez disso, faça a consulta selecionar todos os objetos azuis de linha fina.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Linhas finas</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Preenchimentos</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Imagens</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Seleção</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Todo o resto</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Complexa</translation>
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
            <translation>Gravar</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vetor</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachura</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>O processo está vazio</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Potência</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Freq.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Calculando tempo de execução...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Tempo de execução</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 hachura</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 hachuras</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Configurações do Talvex</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Configurações do Talvex</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Personalizar o programa</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Exibição</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Alertas</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Banco de dados</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opções avançadas</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Sobre</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Unidade de comprimento padrão</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Clicar em %1 salvará as alterações e reiniciará o programa.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Usa as configurações do último trabalho enviado para %1 ou impresso a partir de %2.</translation>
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
            <translation>Divide automaticamente por cor sempre que um novo trabalho é recebido.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Divide automaticamente por linhas finas sempre que um novo trabalho é recebido.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Divide automaticamente por cor e linhas finas sempre que um novo trabalho é recebido.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Configurações de novos trabalhos</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Configurações anteriores</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Dividir por cor</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Dividir por linhas finas</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Dividir por cor e linhas finas</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Um ou mais sistemas a laser têm uma configuração de trabalho padrão. Essas configurações serão importadas automaticamente em vez do método descrito acima.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>Abrir %1 automaticamente</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Com esta opção ativada, clicar em %1 abre %2 automaticamente.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Enviar ao JM</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Descartar após imprimir</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Com esta opção ativada, clicar em %1 descarta o trabalho.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Estender margens automaticamente</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Estende automaticamente a área imprimível a toda a mesa em novos trabalhos.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Fechar após salvar</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Com esta opção ativada, clicar em %1 fecha a caixa de edição do trabalho.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Fechar após imprimir</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Mostrar confirmação ao...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Excluir máquinas</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Excluir pastas</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Excluir subpastas</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Excluir trabalhos/materiais</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Gerenciar conteúdo do banco de dados</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Backup do banco de dados</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Restaurar banco de dados</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Compactar banco de dados</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Limpar todo o banco de dados</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Limpar todos os trabalhos</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Limpar sem categoria</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Limpar trabalhos do Dashboard</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Todos os direitos reservados.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Data da compilação</translation>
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
            <translation>Solução de proxy</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Esta opção corrige problemas causados pelo uso de uma rede proxy.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Desativar câmeras</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Esta opção desativa todos os recursos de câmera.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Vídeo ligado</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Esta opção define se o vídeo é exibido nas caixas de edição de trabalho. O vídeo pode ser alternado pela opção %1 nessas caixas.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Limite de linha fina</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>Caminhos com espessura menor ou igual a este valor são considerados linhas finas ao dividir processos por linhas finas.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Polegadas</translation>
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
            <translation>Junção de linhas</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Separar espaço em branco</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Cores padrão</translation>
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
            <translation>Desligado</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachura</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vetor</translation>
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
            <translation>Não instalado</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Usuário já conectado</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Calibração em andamento. Não é possível conectar ao sistema de visão.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>A máquina está configurada como %1, mas foram encontradas %2 câmera(s) superior(es). Verifique a configuração da máquina.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>Deseja desconectar o usuário "%1" do sistema de visão?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Hachura %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Erro do programa</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 só pode ser iniciado por meio de %2.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Erro do Dashboard</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>Já existe uma instância de %1 em execução. Feche-a e tente novamente.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>O trabalho foi interrompido.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>Não é possível gravar na pasta %1, portanto o %2 não pode iniciar.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>Não é possível criar as ligações locais do %1 na pasta %2, portanto o %1 não pode iniciar.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>O %1 só pode ter %2 ficheiros abertos de cada vez, demasiado poucos para iniciar. Aumente este limite (ulimit -n) e inicie o %1 novamente.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>O sistema de deteção de falhas do %1 não inicia, portanto o %1 não pode iniciar.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Não é possível abrir o Job Manager enquanto o banco de dados está sendo restaurado. Ele será aberto assim que o programa for reiniciado.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>O programa será encerrado.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>Incompatibilidade com OpenGL</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>O driver gráfico atual não suporta OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>O driver gráfico atual não suporta OpenGL 3.0 ou mais recente.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>O programa encontrou um erro inesperado</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>Um registro de falha foi criado</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Use as ferramentas de solução de problemas da caixa Configurações do programa (clicando no ícone %1) para relatar este problema.</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>pulsação</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>Não foi possível salvar as alterações no banco de dados. Outro programa pode ter removido o item nesse meio tempo.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se o erro persistir, entre em contato com o suporte Talvex.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>Não foi possível salvar as alterações no banco de dados. Outro programa pode estar usando-o; tente novamente.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>Não foi possível salvar as alterações no banco de dados; tente novamente.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmar exclusão</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Tem certeza de que deseja excluir esta pasta?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 e todos os itens e subpastas dentro dela serão excluídos permanentemente.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Tem certeza de que deseja excluir esta subpasta?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 e todos os itens dentro dela serão excluídos permanentemente.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Tem certeza de que deseja excluir este item?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmar exclusão</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>Impressão inicial</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Salvo como novo</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Máquina inexistente</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Não foi possível importar o material: não foi possível lê-lo do banco de dados. Outro programa pode tê-lo removido nesse meio tempo.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>Não foi possível importar as configurações de trabalho: não foi possível lê-las do banco de dados. Outro programa pode tê-las removido nesse meio tempo.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Não foi possível importar o material: outro programa o alterou nesse meio tempo para um material de outro tipo.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Escolha uma subpasta válida para salvar.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Escolha uma pasta válida para salvar.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>Não foi possível importar as definições do trabalho: as definições guardadas estão danificadas ou vazias.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Não foi possível importar o material: as suas definições guardadas estão danificadas ou vazias.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>Não foi possível importar as definições do trabalho: estas definições não têm um valor válido: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Não foi possível importar o material: estas definições não têm um valor válido: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Não é possível imprimir o trabalho porque os dados ainda não foram totalmente salvos no banco de dados.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se o erro persistir, entre em contato com o suporte Talvex.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>Não foi possível salvar o trabalho no banco de dados. Outro programa pode tê-lo removido nesse meio tempo; as alterações continuam no editor de trabalhos.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>Não foi possível salvar o trabalho no banco de dados; as alterações ainda estão no editor de trabalhos.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>Não foi possível salvar o desenho do trabalho no banco de dados. Outro programa pode tê-lo removido ou estar usando o banco de dados; as alterações ainda estão no editor de trabalhos.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>Não foi possível salvar o trabalho "%1" no banco de dados. Outro programa pode tê-lo removido nesse meio tempo; as alterações feitas nele não foram salvas.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Não foi possível salvar o trabalho "%1" no banco de dados; as alterações feitas nele não foram salvas.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>Não foi possível salvar o desenho do trabalho "%1" no banco de dados. Outro programa pode tê-lo removido ou estar usando o banco de dados; as alterações feitas nele não foram salvas.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>O trabalho foi movido ou removido enquanto a pergunta estava aberta; nada foi eliminado.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Sem laser</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Forma de onda</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Estendido</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>A ação da máquina ainda não pode começar: o sistema está sem recursos. Ela começa assim que possível.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Seleção</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Você vai editar uma consulta de processo complexa. Somente consultas simples podem ser criadas ou editadas.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Consultas complexas serão substituídas se as alterações forem salvas.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Deseja continuar?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Configurações do Talvex</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Solução de problemas</translation>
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
            <translation>Fila de impressão</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Backup do banco de dados</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Compactação do banco de dados</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Compactando...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>Os dados do trabalho anterior podem não ter sido totalmente salvos no banco de dados.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se o erro persistir, entre em contato com o suporte Talvex.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Aviso de reinício</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Fechando o programa.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>O programa será reaberto automaticamente.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>Arquivos de banco de dados</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Nenhum arquivo selecionado</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Salvar banco de dados</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Erro no backup do banco de dados</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>Não foi possível fazer o backup do banco de dados.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>O banco de dados pode ser compactado em %1</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Deseja compactar o banco de dados?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Isso pode levar alguns minutos e exigirá reiniciar o programa.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Falha ao compactar o banco de dados.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Solicitação de backup do banco de dados</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Deseja fazer backup deste banco de dados antes de restaurar um arquivo anterior?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Cancelando a restauração.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Abrir arquivo de banco de dados</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Erro ao restaurar o banco de dados</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>Não foi possível restaurar o banco de dados.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>O arquivo %1 não existe.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Confirmar exclusão</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Tem certeza de que deseja excluir o conteúdo de todo o banco de dados?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Tem certeza de que deseja excluir todos os trabalhos do banco de dados?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Tem certeza de que deseja excluir todos os trabalhos na fila do banco de dados?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Tem certeza de que deseja excluir todos os trabalhos sem categoria do banco de dados?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>O banco de dados será atualizado. Recomenda-se fazer backup do banco de dados.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Deseja fazer backup do banco de dados antes de continuar?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Foi detectado um banco de dados mais novo. Para evitar danos, o banco de dados existente será salvo em backup e removido.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Deseja continuar?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Banco de dados incompatível</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>Não foi possível excluir o banco de dados principal.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>Não foi possível excluir o banco de dados de configuração.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Erro de banco de dados</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Banco de dados ilegível</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Não é possível ler a versão do banco de dados, portanto ele não pode ser usado nem atualizado. Para evitar danos, o banco de dados existente será salvo em backup e removido.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Erro na atualização do banco de dados</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>Não é possível atualizar o banco de dados: suas tabelas não correspondem à sua versão. Ele foi mantido como estava.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>Não foi possível copiar o banco de dados antes da atualização. Ele foi mantido como estava.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Uma etapa da atualização falhou.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>A atualização do banco de dados falhou e não foi possível restaurar o banco de dados (%1). A cópia de antes da atualização é %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>A atualização do banco de dados falhou. O banco de dados foi restaurado ao estado anterior à atualização.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>Não foi possível limpar o banco de dados.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>O Job Manager não foi fechado.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Restauração do banco de dados</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Estes trabalhos impressos na suíte não estão no banco de dados restaurado; imprima-os novamente:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>O banco de dados foi limpo, mas não foi possível redefinir as configurações do programa.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Estes trabalhos impressos na suíte estão no banco de dados restaurado sem as alterações feitas desde o backup:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Não foi possível iniciar o Job Manager.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>A base de dados está a ser utilizada por outro programa. Feche esse programa e inicie novamente o painel. A base de dados foi mantida como estava.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Não é possível escrever no ficheiro da base de dados, pelo que não pode ser atualizada. A base de dados foi mantida como estava.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Não foi possível ler todos os trabalhos do banco de dados substituído. Trabalhos impressos na suíte desde o backup podem estar faltando no banco de dados restaurado; se for o caso, imprima-os novamente.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Erro do Dashboard</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>O Dashboard ficou sem ficheiros abertos disponíveis. O Job Manager e o controlador da impressora não o conseguem alcançar por agora, e as impressões enviadas ficam à espera. Feche os programas de que não precisa; as impressões em espera entram assim que houver ficheiros livres novamente.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>A atualização da base de dados falhou. A base de dados foi restaurada ao estado anterior à atualização, mas as definições alteradas pela atualização ainda não puderam ser repostas; será feita uma nova tentativa no próximo arranque.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>O disco que contém a base de dados está cheio, pelo que a base de dados não pode ser lida. Liberte espaço no disco e inicie novamente o painel. A base de dados foi mantida como estava.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Biblioteca de materiais</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>A biblioteca de materiais fornecida com o programa não pôde substituir a que está em uso, que continua a ser usada.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>A biblioteca de materiais fornecida com o programa não pôde ser colocada no lugar: as máquinas adicionadas agora não recebem nenhuma das suas definições de material.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>A instalação do programa pode estar danificada: instale-o novamente.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>O disco pode estar cheio: liberte espaço e inicie o Dashboard novamente.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>O %1 que já está em execução não respondeu: pode estar ocupado ou a fechar. Inicie o %1 novamente dentro de momentos.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>O Dashboard terminou antes de a base de dados ser substituída por %1: a base de dados em uso é a de antes do restauro. Restaure o ficheiro novamente para o utilizar.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>O Dashboard terminou antes de a base de dados ser copiada para %1: faça a cópia de segurança novamente.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Não é possível abrir o Job Manager enquanto o banco de dados está sendo restaurado. Ele será aberto assim que o programa for reiniciado.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Outro programa está a servir a ligação %1 do Dashboard. As impressões do controlador da impressora e o Job Manager podem não chegar ao Dashboard enquanto isso acontecer. Feche esse programa; o Dashboard assume a ligação assim que estiver livre.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>O Dashboard não consegue abrir a sua ligação %1: %2. As impressões do controlador da impressora e o Job Manager não conseguem chegar ao Dashboard até que consiga; continua a tentar.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Alterações recentes</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>Fizemos algumas alterações importantes recentemente!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>O valor padrão da assistência de ar mudou:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>Novos processos de gravação têm a assistência de ar desligada por padrão e novos processos vetoriais, ligada.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Isso afeta apenas sistemas %1. Os demais sistemas não são afetados e sempre têm a assistência de ar desligada por padrão, se houver.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Antes, a assistência de ar era ligada por padrão em todos os processos dos sistemas %1.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Mover referência</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Redimensionar seleção</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Girar seleção</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Salvar como</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Digite um nome.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Máquina</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Nenhum sistema a laser</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Pasta</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Nenhuma pasta</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>É preciso haver pelo menos uma pasta para escolher.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Escolha uma pasta válida para salvar.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subpasta</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Nenhuma subpasta</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>É preciso haver pelo menos uma subpasta para escolher.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Escolha uma subpasta válida para salvar.</translation>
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
            <translation>Cancelar busca</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>Padrão</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Criado</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Última impressão</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Alfabética</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Número de série</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Código de erro</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Texto do erro</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Erro de conexão</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Ocorreu um erro na comunicação com uma gravadora.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Mover nó</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Hachura %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>A grade tem %1 x %2 polegadas; a mesa da máquina tem %3 x %4 polegadas.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>A grade tem %1 x %2 %3; a mesa da máquina tem %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Gerador de trabalhos</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Geração rápida de grade de amostras</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Pequeno</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grande</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Hachura</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vetor</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Potência</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frequência</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Onda</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Espessura</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolução</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Pontilhamento</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Espaçamento</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ângulo</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>graus</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Passadas</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>X gerado: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>X gerado: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Pasta</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subpasta</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Propriedades da grade</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Tamanho do elemento</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colunas</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Linhas</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Foco automático</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Posição de saída</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Superior esquerdo</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Tamanho do campo</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Tipo de processo</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Ciclos</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>Eixo X</translation>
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
            <translation>Eixo Y</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Escala de cinza</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Grade vetorial</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Unidirecional</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Tipo de hachura</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Varredura</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Varredura em S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Sentido único</translation>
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
            <translation>Aviso</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>A grade de teste ainda não pode ser criada: o sistema está sem recursos. Ela será criada assim que possível.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>Não há materiais para importar.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>A velocidade máxima depende da velocidade máxima do rotativo e do diâmetro do objeto colocado nele.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Este limite de velocidade não se aplica a padrões de hachura com ângulo zero.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Potência</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frequência</translation>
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
            <translation>Subpasta vazia</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Clique aqui para adicionar um item personalizado à sua biblioteca.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Clique aqui para adicionar rapidamente itens da pasta sem categoria.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Clique para minimizar</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Clique para expandir</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 itens</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Mover %1 para cima</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Subpasta</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Mover %1 para baixo</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Editar nome de %1</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Excluir %1</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Novo item</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>De sem categoria</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Gerar</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Aceitar</translation>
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
            <translation>Há mais de %1 cores neste trabalho.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Deseja continuar?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Continuar?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Ligado</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Todos os arquivos (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Selecione um arquivo</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Escolha um arquivo de firmware</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Botão</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Ligado</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Ligado</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Transformar item</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>E-mail inválido detectado</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>Não foi possível validar este endereço de e-mail. Deseja alterá-lo?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Relatório de solução de problemas</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Não foi possível adicionar as notas ao pacote de solução de problemas.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>Não foi possível abrir a pasta do arquivo de ajuda. O arquivo de ajuda está aqui:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>O pacote de solução de problemas ainda não pode ser criado: o sistema está sem recursos. Ele será criado assim que possível.</translation>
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
            <translation>Falha detectada</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Solução de problemas</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Criar um arquivo de ajuda</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Gerar relatório</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>Detectamos que %1 falhou recentemente. Recomendamos gerar um arquivo de ajuda e enviá-lo diretamente ao Talvex. Isso nos ajudará a corrigir o problema em versões futuras.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Incluir banco de dados (recomendado)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Todos os dados de trabalhos serão coletados</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Incluir registros da máquina de %1 (recomendado)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Coletar registros avançados de %1</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>E-mail do cliente</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>O endereço de e-mail é inválido</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Tamanho do relatório</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>O que deseja fazer com o relatório gerado?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Enviar diretamente ao Talvex</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>recomendado</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Enviar manualmente ao Talvex</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Criando relatório...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Enviando relatório...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>O arquivo de ajuda foi enviado. Informe o código abaixo ao suporte Talvex.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Código do arquivo de ajuda</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Um relatório de ajuda Talvex foi gerado, mas não foi enviado ao suporte Talvex.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Envie este arquivo de ajuda ao suporte Talvex por e-mail ou por um serviço de compartilhamento de arquivos para que uma solução seja encontrada o quanto antes.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Clique no botão abaixo para ver o arquivo de ajuda Talvex gerado.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>Ver %1</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Relatório de ajuda Talvex</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Câmera superior</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Câmera do carro da lente</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Vídeo ao vivo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Copiar imagem de fundo</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>E:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>D:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Aceitar foco automático</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>O sistema de visão está funcionando corretamente.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>O modo Vuro HD+ está em operação.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>O modo Vuro HD+ está sendo inicializado.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Nenhum sistema de visão detectado.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Verifique se o sistema a laser está ligado.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Sistema de visão conectando.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Aguarde alguns segundos enquanto o sistema de visão tenta se conectar.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Há uma ou mais mensagens de erro no sistema de visão.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se o erro persistir, entre em contato com o suporte Talvex.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Reiniciando o sistema de visão.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Configurando o sistema de visão.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Atualizando o sistema de visão. Isso pode levar vários minutos. Não desligue a máquina.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Uma ou mais câmeras não estão calibradas.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Faça uma calibração das câmeras.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>Outra pessoa está conectada ao sistema de visão.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Erro do sistema de visão</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Sistema de visão</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>Nenhuma conexão USB detectada.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Verifique se o cabo USB está bem conectado ao sistema a laser e ao computador. A conexão USB é necessária para trabalhos de visão em %1.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>A máquina está ocupada.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Sistema de visão</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Erro do sistema de visão</translation>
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
            <translation>Erro de solução de problemas</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Não foi possível criar o pacote...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Selecione um item</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Selecione uma subpasta</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Contorno</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Varredura em S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Sentido único</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Varredura</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Trabalhos sem categoria</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Todas as pastas de trabalhos</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Trabalhos temporários</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Configurações sem categoria</translation>
        </message>
    </context>
</TS>
