<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Analysis</name>
    <message>
        <location filename="../src/common/analysis.cpp" line="+93"/>
        <source>%1 (%2): n = %3</source>
        <translation>%1 (%2): n = %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected rows</source>
        <translation>linhas selecionadas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>all rows</source>
        <translation>todas as linhas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   mean = %1   SD = %2   CV = %3</source>
        <translation>   média = %1   DP = %2   CV = %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   (%1 not a number, left out)</source>
        <translation>   (%1 não numérico, excluído)</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>r² = %1   range %2   back-calc.: %3</source>
        <translation>r² = %1   faixa %2   recálculo: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>r² of the back-calculated standards = %1</source>
        <translation>r² dos padrões recalculados = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1 of %2 standards)</source>
        <translation> (%1 de %2 padrões)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working range: A %1</source>
        <translation>Faixa de trabalho: A %1</translation>
    </message>
</context>
<context>
    <name>ArchiveText</name>
    <message>
        <location filename="../src/archive/archive.cpp" line="+294"/>
        <location line="+58"/>
        <source>the archive holds no data file for the result set %1</source>
        <translation>o acervo não contém nenhum arquivo de dados do conjunto de resultados %1</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+20"/>
        <source>record %1 of its chain is missing</source>
        <translation>falta o registro %1 da sua cadeia</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>record %1 (%2) was edited</source>
        <translation>o registro %1 (%2) foi editado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 (%2) is not chained to the record before it</source>
        <translation>o registro %1 (%2) não está encadeado ao registro anterior</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its records in the archive do not verify: %1</source>
        <translation>os seus registros no acervo não passam na verificação: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its data file in record %1 does not read: %2</source>
        <translation>o seu arquivo de dados no registro %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 characters of data</source>
        <translation>%1 caracteres de dados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>too large to keep: %1 bytes, SHA-256 %2</source>
        <translation>grande demais para guardar: %1 bytes, SHA-256 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>data larger than any the program writes: not read</source>
        <translation>dados maiores do que o programa grava: não lidos</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>header changed</source>
        <translation>cabeçalho alterado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results begin (%1)</source>
        <translation>início dos resultados (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results begin (%1 from %2)</source>
        <translation>início dos resultados (%1 de %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, count %3%4</source>
        <translation>%1 %2, contagem %3%4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>T %1, I %2, D %3: %4 samples, %5</source>
        <translation>D %1, I %2, A %3: %4 leituras, %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>reopened %1 results of %2</source>
        <translation>%1 resultados de %2 reabertos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 unsaved results dropped (%2)</source>
        <translation>%1 resultados não salvos descartados (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 unsaved results restored</source>
        <translation>%1 resultados não salvos restaurados</translation>
    </message>
</context>
<context>
    <name>CalibrationPlotText</name>
    <message>
        <location filename="../src/curve/calibrationplot.cpp" line="+85"/>
        <source>Abs.</source>
        <translation>Abs.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CURVE	%1</source>
        <translation>CURVA	%1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>LINEAR THRU ZERO</source>
        <translation>LINEAR PELA ORIGEM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LINEAR SQUARES</source>
        <translation>MÍNIMOS QUADRADOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SECOND ORDER</source>
        <translation>SEGUNDA ORDEM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SEGMENTED</source>
        <translation>POR SEGMENTOS</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Corr.coef =%1</source>
        <translation>Coef.corr =%1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>SLOPE INTER</source>
        <translation>INCLIN. INTERC.</translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <location filename="../src/files/curvefile.cpp" line="+70"/>
        <source>not a standard-curve data file</source>
        <translation>não é um arquivo de dados de curva padrão</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the plot method &quot;%1&quot; is not a whole number</source>
        <translation>o método de gráfico &quot;%1&quot; não é um número inteiro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the fit method &quot;%1&quot; is not a whole number</source>
        <translation>o método de ajuste &quot;%1&quot; não é um número inteiro</translation>
    </message>
    <message>
        <location filename="../src/files/datafile.cpp" line="+19"/>
        <source>not a data file of this program</source>
        <translation>não é um arquivo de dados deste programa</translation>
    </message>
    <message>
        <location filename="../src/files/layout.cpp" line="+39"/>
        <source>the row counter &quot;%1&quot; is not a count</source>
        <translation>o contador de linhas &quot;%1&quot; não é uma contagem</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file ends before line %1</source>
        <translation>o arquivo termina antes da linha %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 has %2 fields instead of %3</source>
        <translation>a linha %1 tem %2 campos em vez de %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file says %1 result rows but holds %2</source>
        <translation>o arquivo indica %1 linhas de resultados mas contém %2</translation>
    </message>
    <message>
        <location filename="../src/files/photometricfile.cpp" line="+33"/>
        <source>not a photometric data file</source>
        <translation>não é um arquivo de dados fotométricos</translation>
    </message>
    <message>
        <location filename="../src/files/recoveryjournal.cpp" line="+70"/>
        <source>the journal would be larger than the %1 MB it may hold</source>
        <translation>o diário ficaria maior que os %1 MB que pode ocupar</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>cannot create the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>it is larger than the %1 MB a journal may hold</source>
        <translation>é maior que os %1 MB que um diário pode ocupar</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it holds no whole result</source>
        <translation>não contém nenhum resultado completo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a recovery journal</source>
        <translation>não é um diário de recuperação</translation>
    </message>
    <message>
        <location filename="../src/files/timescanfile.cpp" line="+39"/>
        <source>not a time-scan data file</source>
        <translation>não é um arquivo de dados de varredura temporal</translation>
    </message>
</context>
<context>
    <name>ModeText</name>
    <message>
        <location filename="../src/common/mode.cpp" line="+27"/>
        <source>Std. Curve</source>
        <translation>Curva padrão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time VS Abs.</source>
        <translation>Tempo VS Abs.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Abs.</source>
        <translation>Abs.</translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <location filename="../src/shell/opendatafile.cpp" line="+27"/>
        <source>Open file failed</source>
        <translation>Falha ao abrir o arquivo</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Data Files (*.tst)</source>
        <translation> Arquivos de dados (*.tst)</translation>
    </message>
</context>
<context>
    <name>PlotImage</name>
    <message>
        <location filename="../src/photometric/plotimage.cpp" line="+28"/>
        <source> Image Files (*.bmp)</source>
        <translation> Arquivos de imagem (*.bmp)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Image Files (*.bmp)</source>
        <translation>Arquivos de imagem (*.bmp)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: the image could not be encoded</source>
        <translation>%1: não foi possível codificar a imagem</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+10"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The image could not be saved:
%1

Choose another folder or free some space and save again.</source>
        <translation>Não foi possível salvar a imagem:
%1

Escolha outra pasta ou libere espaço e salve de novo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No image for save</source>
        <translation>Sem imagem para salvar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>image</source>
        <comment>what could not be printed</comment>
        <translation>a imagem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Varnoket plot</source>
        <translation>Gráfico do Varnoket</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>PrintCopies</name>
    <message>
        <location filename="../src/common/printcopies.cpp" line="+70"/>
        <source>The %1 could not be printed to the file
%2

Check that its folder exists and may be written to, then print again.</source>
        <translation>Não foi possível imprimir %1 no arquivo
%2

Verifique se a pasta dele existe e permite gravação e imprima de novo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 could not be printed on the printer &quot;%2&quot;.

Check the printer, then print again.</source>
        <translation>Não foi possível imprimir %1 na impressora &quot;%2&quot;.

Verifique a impressora e imprima de novo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printing was cancelled: the %1 was not printed to the file
%2</source>
        <translation>Impressão cancelada: %1 não foi para o arquivo
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printing was cancelled: the %1 was not printed.</source>
        <translation>Impressão cancelada: %1 não foi para a impressora.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing was cancelled after %1 of %2 pages: the %3 is not complete.

The pages printed before the cancel still go to the printer &quot;%4&quot;.</source>
        <translation>Impressão cancelada após %1 de %2 páginas: %3 não saiu por inteiro.

As páginas impressas antes do cancelamento ainda vão para a impressora &quot;%4&quot;.</translation>
    </message>
</context>
<context>
    <name>RunCheck</name>
    <message>
        <location filename="../src/kinetics/runcheck.cpp" line="+37"/>
        <source>the Abs. range -0.1 ~ 2.5</source>
        <translation>a faixa Abs. -0.1 ~ 2.5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please input test time</source>
        <translation>Informe a duração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please input interval</source>
        <translation>Informe o intervalo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please input delay time</source>
        <translation>Informe o atraso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid coordinates</source>
        <translation>Coordenadas inválidas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you kidding me?</source>
        <translation>Está brincando?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Parameter</source>
        <translation>Parâmetro inválido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Incorreto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Axis value invalid</source>
        <translation>Valor de eixo inválido</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A run can take at most %1 samples.
Make the interval longer or the test time shorter.</source>
        <translation>Uma corrida aceita no máximo %1 leituras.
Aumente o intervalo ou reduza a duração.</translation>
    </message>
</context>
<context>
    <name>SenderText</name>
    <message>
        <location filename="../src/archive/sender.cpp" line="+147"/>
        <source>the server %1 has the archive of an earlier version: its administrator brings it up to date with archive-server.sql</source>
        <translation>o servidor %1 tem o acervo de uma versão anterior: o seu administrador o atualiza com archive-server.sql</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>the server %1 did not answer within %2 s: the connection was cut</source>
        <translation>o servidor %1 não respondeu em %2 s: a conexão foi cortada</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>record %1 of chain %2 (%3)</source>
        <translation>o registro %1 da cadeia %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>integrity alarm: %1 is on the server with another content (as record %2 of chain %3, hash %4, %5), not as this PC holds it</source>
        <translation>alarme de integridade: %1 está no servidor com outro conteúdo (como registro %2 da cadeia %3, hash %4, %5), não como este PC o guarda</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>integrity alarm: the server holds another record (%1, %2) at the place of %3</source>
        <translation>alarme de integridade: o servidor guarda outro registro (%1, %2) onde deveria estar %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is held on the server by another session&apos;s open transaction%2: tried again</source>
        <translation>%1 está retido no servidor por uma transação aberta de outra sessão%2: nova tentativa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (login %1)</source>
        <translation> (login %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 refused by the server: %2</source>
        <translation>registro %1 recusado pelo servidor: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>integrity alarm: the server holds record %1 of chain %2 (%3, %4) with another hash than this PC&apos;s%5</source>
        <translation>alarme de integridade: o servidor guarda o registro %1 da cadeia %2 (%3, %4) com um hash diferente do deste PC%5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, which has no record there</source>
        <translation>, que não tem registro ali</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>held up on the server, %1 waiting</source>
        <translation>retido no servidor, %1 em espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a record refused by the server, %1 waiting</source>
        <translation>registro recusado pelo servidor, %1 em espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>integrity alarm on the server, %1 waiting</source>
        <translation>alarme de integridade no servidor, %1 em espera</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>server not reached, %1 waiting</source>
        <translation>servidor inacessível, %1 em espera</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Archive: %1</source>
        <translation>Acervo: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Archive: %1; %2</source>
        <translation>Acervo: %1; %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The archive file cannot be written: %1</source>
        <translation>O arquivo do acervo não pode ser gravado: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The archive server holds this PC&apos;s records up: %1</source>
        <translation>O servidor de acervo retém os registros deste PC: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive server refused a record: %1</source>
        <translation>O servidor de acervo recusou um registro: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Integrity alarm on the archive server: %1</source>
        <translation>Alarme de integridade no servidor de acervo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive server is not reached: %1</source>
        <translation>O servidor de acervo está inacessível: %1</translation>
    </message>
</context>
<context>
    <name>ServerText</name>
    <message>
        <location filename="../src/archive/server.cpp" line="+154"/>
        <source>the archive server&apos;s address is not a postgresql:// address</source>
        <translation>o endereço do servidor de acervo não é um endereço postgresql://</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the archive server&apos;s address carries a password, which the program never takes: remove it from the address (%1) and keep it in the user&apos;s ~/.pgpass, or sign in without one (peer, Kerberos)</source>
        <translation>o endereço do servidor de acervo contém uma senha, que o programa nunca aceita: retire-a do endereço (%1) e guarde-a no ~/.pgpass do usuário, ou entre sem senha (peer, Kerberos)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the archive server&apos;s address has the parameter &quot;%1&quot;, which the program does not take (it takes %2)</source>
        <translation>o endereço do servidor de acervo tem o parâmetro &quot;%1&quot;, que o programa não aceita (ele aceita %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the archive server&apos;s address gives &quot;%1&quot; more than once: give it once</source>
        <translation>o endereço do servidor de acervo indica &quot;%1&quot; mais de uma vez: indique-o uma vez só</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the archive server&apos;s address has a value of &quot;%1&quot; with a space, quote, semicolon or backslash, which cannot be passed on</source>
        <translation>o endereço do servidor de acervo tem um valor de &quot;%1&quot; com espaço, aspas, ponto e vírgula ou barra invertida, que não pode ser repassado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the archive server&apos;s address names no database: %1</source>
        <translation>o endereço do servidor de acervo não indica nenhum banco de dados: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the archive server&apos;s address asks for sslmode=%1 to a server on the network, which only the lab&apos;s system settings file may ask for: %2</source>
        <translation>o endereço do servidor de acervo pede sslmode=%1 para um servidor na rede, o que só o arquivo de configuração do sistema do laboratório pode pedir: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> (in %1)</source>
        <translation> (em %1)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql)</source>
        <translation>falta o driver PostgreSQL do Qt (pacote Debian libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>QPSQL</source>
        <translation type="vanished">QPSQL</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot connect to the archive server %1: %2</source>
        <translation>não é possível conectar ao servidor de acervo %1: %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>the server %1 has no archive: its administrator sets it up with archive-server.sql (%2)</source>
        <translation>o servidor %1 não tem acervo: o seu administrador o cria com archive-server.sql (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server %1 refused: %2 (the sign-in must be a member of varnoket_operator)</source>
        <translation>o servidor %1 recusou: %2 (o login precisa ser membro de varnoket_operator)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the server %1 did not answer in time: %2</source>
        <translation>o servidor %1 não respondeu a tempo: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection to the server %1 failed: %2</source>
        <translation>a conexão com o servidor %1 falhou: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server %1 answered: %2</source>
        <translation>o servidor %1 respondeu: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>inserted before the server recorded logins</source>
        <translation>inserido antes de o servidor registrar os logins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inserted by login %1</source>
        <translation>inserido pelo login %1</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <location filename="../src/sign/signature.cpp" line="+18"/>
        <source>Measured by</source>
        <translation>Medido por</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reviewed by</source>
        <translation>Revisado por</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved by</source>
        <translation>Aprovado por</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>measured by %1</source>
        <translation>medido por %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reviewed by %1</source>
        <translation>revisado por %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>approved by %1</source>
        <translation>aprovado por %1</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>These results are signed &quot;%1&quot; %2 already.</source>
        <translation>Estes resultados já estão assinados &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results are reviewed once they are signed &quot;%1&quot;.</source>
        <translation>Os resultados são revisados depois de assinados &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 measured these results and may not review them.</source>
        <translation>%1 mediu estes resultados e não pode revisá-los.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Results are approved once they are signed &quot;%1&quot;.</source>
        <translation>Os resultados são aprovados depois de assinados &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 measured these results and may not approve them.</source>
        <translation>%1 mediu estes resultados e não pode aprová-los.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 reviewed these results; another person approves them.</source>
        <translation>%1 revisou estes resultados; outra pessoa os aprova.</translation>
    </message>
</context>
<context>
    <name>SignerText</name>
    <message>
        <location filename="../src/sign/signer.cpp" line="+62"/>
        <source>Signing is locked for %1 until %2: the password was wrong %3 times in a row.</source>
        <translation>A assinatura está bloqueada para %1 até %2: a senha foi digitada errada %3 vezes seguidas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The archive holds no results of this set to sign.</source>
        <translation>O acervo não contém resultados deste conjunto para assinar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Signing is not possible now: %1.</source>
        <translation>Não é possível assinar agora: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password of %1 was not accepted: nothing was signed.</source>
        <translation>A senha de %1 não foi aceita: nada foi assinado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Signed &quot;%1&quot; %2.</source>
        <translation>Assinado &quot;%1&quot; %2.</translation>
    </message>
</context>
<context>
    <name>StandardsCheck</name>
    <message>
        <location filename="../src/curve/standardscheck.cpp" line="+24"/>
        <source>Wrong</source>
        <translation>Incorreto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please insert different samples</source>
        <translation>Insira padrões diferentes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abs. range 0~2.5A</source>
        <translation>Faixa Abs. 0~2.5A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conc. range 1~1999</source>
        <translation>Faixa Conc. 1~1999</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invalid Conc. parameter </source>
        <translation>Parâmetro Conc. inválido </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abs. valid range 0~2.5A</source>
        <translation>Faixa válida Abs. 0~2.5A</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <location filename="../src/archive/store.cpp" line="+103"/>
        <source>there is no archive at %1</source>
        <translation>não há acervo em %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot create the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is read-only</source>
        <translation>é somente leitura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create %1</source>
        <translation>não é possível criar %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite)</source>
        <translation>falta o driver SQLite do Qt (pacote Debian libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+60"/>
        <location line="+47"/>
        <source>cannot open %1</source>
        <translation>não é possível abrir %1</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+22"/>
        <source>cannot read %1</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>%1 is not an archive</source>
        <translation>%1 não é um acervo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is damaged: %2</source>
        <translation>%1 está danificado: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it is another program&apos;s database</source>
        <translation>é o banco de dados de outro programa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its archive_record is a %1, not a table</source>
        <translation>o seu archive_record é do tipo %1, não uma tabela</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its archive_record has other columns</source>
        <translation>o seu archive_record tem outras colunas</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+79"/>
        <location line="+153"/>
        <source>cannot write %1</source>
        <translation>não é possível gravar %1</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>it was written by a newer version of the program</source>
        <translation>foi gravado por uma versão mais nova do programa</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>cannot check %1</source>
        <translation>não é possível verificar %1</translation>
    </message>
</context>
<context>
    <name>TestReport</name>
    <message>
        <location filename="../src/shell/reportlayout.cpp" line="+78"/>
        <source>TEST REPORT</source>
        <translation>RELATÓRIO DE ENSAIO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator: %1</source>
        <translation>Operador: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample: %1</source>
        <translation>Amostra: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test WL.: %1</source>
        <translation>λ medida: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TestMode: %1</source>
        <translation>Modo: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Intercept: %1</source>
        <translation>Intercepto: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope: %1</source>
        <translation>Inclinação: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>C. Unit: %1</source>
        <translation>Unid. C: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>C./Std.: %1</source>
        <translation>C./Padr.: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F./Std.: %1</source>
        <translation>F./Padr.: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Date: %1</source>
        <translation>Data ensaio: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Time: %1</source>
        <translation>Hora ensaio: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Electronic signatures</source>
        <translation>Assinaturas eletrônicas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comment: %1</source>
        <translation>Comentário: %1</translation>
    </message>
    <message>
        <location line="+198"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/shell/testreport.cpp" line="+166"/>
        <location line="+40"/>
        <location line="+19"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Laying out the report…</source>
        <translation>Montando o relatório…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>report</source>
        <comment>what was not printed: &quot;the report was not printed&quot;</comment>
        <translation>o relatório</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printing the report: %1 pages…</source>
        <translation>Imprimindo o relatório: %1 páginas…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No data for print</source>
        <translation>Sem dados para imprimir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print image or not?</source>
        <translation>Imprimir o gráfico?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Varnoket test report</source>
        <translation>Relatório de ensaio do Varnoket</translation>
    </message>
</context>
<context>
    <name>TimePlotText</name>
    <message>
        <location filename="../src/kinetics/timeplot.cpp" line="+138"/>
        <source>ABSORBANCE vs TIME</source>
        <translation>ABSORBÂNCIA vs TEMPO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sec.</source>
        <translation>Seg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abs</source>
        <translation>Abs</translation>
    </message>
</context>
<context>
    <name>WriterText</name>
    <message>
        <location filename="../src/archive/writer.cpp" line="+91"/>
        <source>cannot rename %1</source>
        <translation>não é possível renomear %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>file damaged, %1 not kept</source>
        <translation>arquivo danificado, %1 não guardados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 waiting</source>
        <comment>records not yet in the archive</comment>
        <translation>%1 em espera</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Archive: %1</source>
        <translation>Acervo: %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; não pode ser posto de lado: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The results archive %1 cannot be used: %2.
It cannot be set aside either (%3), so the records of this session wait in memory and are lost when the program ends. Tell the lab administrator.</source>
        <translation>O acervo de resultados %1 não pode ser usado: %2.
Ele também não pode ser posto de lado (%3), então os registros desta sessão esperam na memória e se perdem quando o programa terminar. Avise o administrador do laboratório.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The results archive %1 was damaged (%2).
It is kept as %3, and a new archive was begun in its place. Tell the lab administrator.</source>
        <translation>O acervo de resultados %1 estava danificado (%2).
Ele foi guardado como %3, e um novo acervo foi iniciado no seu lugar. Avise o administrador do laboratório.</translation>
    </message>
</context>
<context>
    <name>varnoket::Calibrator</name>
    <message>
        <location filename="../src/shell/calibrator.cpp" line="+18"/>
        <source>Insert occluder into cell holder, and then set 0%T by pressing 0%T button</source>
        <translation>Coloque o obturador no porta-cubetas e ajuste 0%T com o botão 0%T</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adjust 0A failed,please try again</source>
        <translation>Falha ao ajustar 0A; tente de novo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adjust 0T failed, please try again</source>
        <translation>Falha ao ajustar 0T; tente de novo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sucessful!<byte value="xd"/>
%1</source>
        <extracomment>%1 is the next instruction: put the occluder in and set 0%T</extracomment>
        <translation>Sucesso!<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successful!<byte value="xd"/>
Please insert the reference-sample, and press the 0A button</source>
        <translation>Concluído!<byte value="xd"/>
Insira a amostra de referência e pressione o botão 0A</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Wrong</source>
        <translation>Incorreto</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Test</source>
        <translation>Medir</translation>
    </message>
</context>
<context>
    <name>varnoket::EntryField</name>
    <message>
        <location filename="../src/common/entryfield.cpp" line="+84"/>
        <source>Only digits can be entered here.</source>
        <translation>Aqui só é possível digitar dígitos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only digits and one decimal point can be entered here.</source>
        <translation>Aqui só é possível digitar dígitos e um ponto decimal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only digits, minus signs and one decimal point can be entered here.</source>
        <translation>Aqui só é possível digitar dígitos, sinais de menos e um ponto decimal.</translation>
    </message>
</context>
<context>
    <name>varnoket::Form11</name>
    <message>
        <location filename="../src/curve/plotview.cpp" line="+54"/>
        <source>Calibration plot</source>
        <translation>Gráfico da curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
</context>
<context>
    <name>varnoket::Form14</name>
    <message>
        <location filename="../src/kinetics/form14.cpp" line="+36"/>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Samples skipped: the program was held up at their time, so no reading of that time exists. The grid&apos;s times show where.</source>
        <translation>Leituras puladas: o programa estava ocupado no seu horário, então não existe leitura desse horário. Os tempos da tabela mostram onde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save image</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存图象</source>
        <comment>tool tip: save image</comment>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print image</source>
        <translation>Imprimir imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印图象</source>
        <comment>tool tip: print image</comment>
        <translation>Imprimir imagem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, empty for the whole run</source>
        <translation>%1, vazio para a corrida inteira</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rate fit from (s)</source>
        <translation>Ajuste da velocidade de (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rate fit to (s)</source>
        <translation>Ajuste da velocidade até (s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kinetic rate</source>
        <translation>Velocidade cinética</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>%1 skipped</source>
        <translation>%1 puladas</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1: recorded as %2</source>
        <translation>%1: registrado como %2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 left out</source>
        <translation>%1 excluídas</translation>
    </message>
</context>
<context>
    <name>varnoket::Form21</name>
    <message>
        <location filename="../src/kinetics/form21.cpp" line="+15"/>
        <source>Absorbance against time</source>
        <translation>Absorbância em função do tempo</translation>
    </message>
</context>
<context>
    <name>varnoket::Form4</name>
    <message>
        <location filename="../src/link/form4.cpp" line="+43"/>
        <source>No Ports for using,please check and try later...</source>
        <translation>Nenhuma porta disponível; verifique e tente mais tarde...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong</source>
        <translation>Incorreto</translation>
    </message>
</context>
<context>
    <name>varnoket::Form9</name>
    <message>
        <location filename="../src/curve/plotview.cpp" line="-24"/>
        <source>  Linear     thru zero</source>
        <translation>  Linear     pela origem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear  square</source>
        <translation>Mín.  quadrados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second  Order</source>
        <translation>Segunda  ordem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmented</source>
        <translation>Por segmentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope Intercept</source>
        <translation>Inclin. Interc.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Return/ Test</source>
        <translation>Voltar/ Medir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save image</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存图象</source>
        <comment>tool tip: save image</comment>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print image</source>
        <translation>Imprimir imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印图象</source>
        <comment>tool tip: print image</comment>
        <translation>Imprimir imagem</translation>
    </message>
</context>
<context>
    <name>varnoket::HelpWindow</name>
    <message>
        <location filename="../src/help/guide.cpp" line="+36"/>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <location filename="../src/help/helpwindow.cpp" line="+112"/>
        <source>Varnoket: Operator&apos;s guide</source>
        <translation>Varnoket: Guia do operador</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search:</source>
        <translation>&amp;Pesquisar:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words to find (Ctrl+F)</source>
        <translation>Palavras a procurar (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+228"/>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <location line="-226"/>
        <source>Guide page</source>
        <translation>Página do guia</translation>
    </message>
    <message>
        <location line="+57"/>
        <source># The operator&apos;s guide is not installed

It belongs in `/usr/share/doc/varnoket/guide/`, or in `docs/guide/` of the program&apos;s build. Ask the lab administrator to install the `varnoket` package again.</source>
        <translation># O guia do operador não está instalado

Ele deve estar em `/usr/share/doc/varnoket/guide/`, ou em `docs/guide/` da compilação do programa. Peça ao administrador do laboratório que instale de novo o pacote `varnoket`.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Varnoket: Operator&apos;s guide: %1</source>
        <translation>Varnoket: Guia do operador: %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Pages with the words searched for, %1 found</source>
        <translation>Páginas com as palavras procuradas, %1 encontradas</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryModel</name>
    <message>
        <location filename="../src/history/historymodel.cpp" line="+11"/>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>result set</source>
        <translation>conjunto de resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>calibration</source>
        <translation>calibração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>curve</source>
        <translation>curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time scan run</source>
        <translation>corrida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>discard</source>
        <translation>descarte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>restore</source>
        <translation>restauração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>signature</source>
        <translation>assinatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>signing refused</source>
        <translation>assinatura recusada</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wavelength</source>
        <translation>λ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Station</source>
        <translation>Posto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signed</source>
        <translation>Assinado</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryWindow</name>
    <message>
        <location filename="../src/history/historywindow.cpp" line="+40"/>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+9"/>
        <source>Any</source>
        <translation>Qualquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not signed</source>
        <translation>Sem assinatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reviewed</source>
        <translation>Revisado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time: %1 (UTC %2)</source>
        <translation>Hora: %1 (UTC %2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Dates from</source>
        <translation>&amp;Datas de</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dates from</source>
        <translation>Datas de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First date</source>
        <translation>Primeira data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last date</source>
        <translation>Última data</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station</source>
        <translation>Posto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any part of a record</source>
        <translation>qualquer parte de um registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed</source>
        <translation>Assinado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search</source>
        <translation>Pe&amp;squisar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear filters</source>
        <translation>&amp;Limpar filtros</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear filters</source>
        <translation>Limpar filtros</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Mode:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Operator:</source>
        <translation>&amp;Operador:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sam&amp;ple:</source>
        <translation>&amp;Amostra:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;ation:</source>
        <translation>&amp;Posto:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;igned:</source>
        <translation>Ass&amp;inado:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Record details</source>
        <translation>Detalhes do registro</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+200"/>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>&amp;Reopen</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Si&amp;gn...</source>
        <translation>Assi&amp;nar...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sign</source>
        <translation>Assinar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign the selected record&apos;s result set with your own account</source>
        <translation>Assinar o conjunto de resultados do registro selecionado com a sua própria conta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the results of the selected record&apos;s result set back into their window</source>
        <translation>Colocar os resultados do conjunto do registro selecionado de volta na sua janela</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Searching…</source>
        <translation>Pesquisando…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No records yet: the archive %1 is not there.</source>
        <translation>Ainda não há registros: o acervo %1 não existe.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The archive cannot be read: %1</source>
        <translation>O acervo não pode ser lido: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No record matches.</source>
        <translation>Nenhum registro corresponde.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every station&apos;s records, on the lab&apos;s server %1.</source>
        <translation>Os registros de todos os postos, no servidor do laboratório %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lab&apos;s server was not reached: %1. Shown: this PC&apos;s archive only.</source>
        <translation>O servidor do laboratório está inacessível: %1. Mostrando só o acervo deste PC.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This PC&apos;s records waiting for the server: %1 (%2).</source>
        <translation>Registros deste PC à espera do servidor: %1 (%2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 listed%3</source>
        <translation>%1 %2 na lista%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+94"/>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+94"/>
        <source>records</source>
        <translation>registros</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>, more below</source>
        <translation>, mais abaixo</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Results of %1, sample &quot;%2&quot;, operator &quot;%3&quot;, %4 (result set %5)</source>
        <translation>Resultados de %1, amostra &quot;%2&quot;, operador &quot;%3&quot;, %4 (conjunto de resultados %5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no mode</source>
        <translation>sem modo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No record matches the filters: there is nothing to export.</source>
        <translation>Nenhum registro corresponde aos filtros: não há nada para exportar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The records could not be exported to %1:
%2</source>
        <translation>Não foi possível exportar os registros para %1:
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2 exported to %3</source>
        <translation>Exportação: %1 %2 para %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reading the result set…</source>
        <translation>Lendo o conjunto de resultados…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These results cannot be reopened: %1.</source>
        <translation>Estes resultados não podem ser reabertos: %1.</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryWorker</name>
    <message>
        <location filename="../src/history/historyreader.cpp" line="+169"/>
        <source>the archive has not been read</source>
        <translation>o acervo não foi lido</translation>
    </message>
</context>
<context>
    <name>varnoket::MainPanel</name>
    <message>
        <location filename="../src/common/mainpanel.cpp" line="+118"/>
        <source>Test</source>
        <translation>Ensaio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Operator:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample:</source>
        <translation>Amostra:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test WL.:</source>
        <translation>λ medida:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TestMode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C. Unit:</source>
        <translation>Unid. C:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="+148"/>
        <location filename="../src/photometric/frmabsfm1.cpp" line="+109"/>
        <source>C./Std.:</source>
        <translation>C./Padr.:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="+1"/>
        <location filename="../src/photometric/frmabsfm1.cpp" line="+1"/>
        <source>F./Std.:</source>
        <translation>F./Padr.:</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>WL.</source>
        <translation>λ</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Abs.</source>
        <translation>Abs.</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <location line="+82"/>
        <source>Trans.</source>
        <translation>Trans.</translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+81"/>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>0A / &amp;100%T</source>
        <translation>0A / &amp;100%T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;0%T</source>
        <translation>&amp;0%T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;App.</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location filename="../src/curve/frmconcfm2.cpp" line="+174"/>
        <source>Intercept:</source>
        <translation>Interc.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope:</source>
        <translation>Inclinação:</translation>
    </message>
</context>
<context>
    <name>varnoket::MeasurementWindow</name>
    <message>
        <location filename="../src/photometric/measurementwindow.cpp" line="+33"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save data or not?</source>
        <translation>Salvar os dados?</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+23"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The results could not be saved:
%1

They are still here; choose another folder or free some space and save again.</source>
        <translation>Não foi possível salvar os resultados:
%1

Eles continuam aqui; escolha outra pasta ou libere espaço e salve de novo.</translation>
    </message>
    <message>
        <location filename="../src/photometric/measurementwindow.h" line="+139"/>
        <source>Data Files (*.tst)</source>
        <translation>Arquivos de dados (*.tst)</translation>
    </message>
</context>
<context>
    <name>varnoket::ReplicateStatsLine</name>
    <message>
        <location filename="../src/common/replicatestatsline.cpp" line="+17"/>
        <source>Replicate statistics</source>
        <translation>Estatística das réplicas</translation>
    </message>
</context>
<context>
    <name>varnoket::ResultGridModel</name>
    <message>
        <location filename="../src/common/resultgrid.cpp" line="+68"/>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abs.</source>
        <translation>Abs.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trans.</source>
        <translation>Trans.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trans</source>
        <translation>Trans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conc</source>
        <translation>Conc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sec.</source>
        <translation>Seg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below range</source>
        <translation>abaixo da faixa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above range</source>
        <translation>acima da faixa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below Low</source>
        <translation>abaixo de Mín.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above High</source>
        <translation>acima de Máx.</translation>
    </message>
</context>
<context>
    <name>varnoket::SerialLink</name>
    <message>
        <location filename="../src/link/seriallink.cpp" line="+85"/>
        <source>%1 does not exist. Check the cable and the USB adapter, then try again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>%1 não existe. Verifique o cabo e o adaptador USB e tente de novo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is in use by another program. Close that program, then try again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>%1 está em uso por outro programa. Feche esse programa e tente de novo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 may not be used by your user. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>%1 não pode ser usada pelo seu usuário. Adicione seu usuário ao grupo dialout (sudo usermod -aG dialout $USER) e entre de novo na sessão.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be opened: %2.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0); %2 the system&apos;s reason</extracomment>
        <translation>%1 não pode ser aberta: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port %1 (%2)</source>
        <translation>A porta %1 (%2)</translation>
    </message>
</context>
<context>
    <name>varnoket::SimulatorPanel</name>
    <message>
        <location filename="../src/app/simulatorpanel.cpp" line="+19"/>
        <source>Simulated instrument</source>
        <translation>Instrumento simulado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the cell holder:</source>
        <translation>No porta-cubetas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occluder (for 0%T)</source>
        <translation>Obturador (para 0%T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference (for 0A / 100%T)</source>
        <translation>Referência (para 0A / 100%T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample of absorbance</source>
        <translation>Amostra de absorbância</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reacting sample, starting at</source>
        <translation>Amostra em reação, a partir de</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sample absorbance</source>
        <translation>Absorbância da amostra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting absorbance</source>
        <translation>Absorbância inicial</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change per minute</source>
        <translation>Variação por minuto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> counts</source>
        <translation> contagens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise</source>
        <translation>Ruído</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Detector noise:</source>
        <translation>Ruído do detector:</translation>
    </message>
</context>
<context>
    <name>varnoket::Startup</name>
    <message>
        <location filename="../src/shell/startup.cpp" line="+103"/>
        <source>Insert occluder into cell holder, and then set 0%T by pressing 0%T button</source>
        <translation>Coloque o obturador no porta-cubetas e ajuste 0%T com o botão 0%T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The program did not end properly last time, and the results it had not saved could not be read (%1).
The file is kept as %2.</source>
        <translation>O programa não terminou corretamente da última vez, e os resultados que ele não tinha salvo não puderam ser lidos (%1).
O arquivo foi guardado como %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The program did not end properly last time: %1 of &quot;%2&quot; %3 not saved.

Restore them? Yes puts them back in their window, ready to be saved; No deletes them.</source>
        <comment>%1 is &quot;1 result&quot; or &quot;n results&quot;, %2 the mode, %3 &quot;was&quot; or &quot;were&quot;</comment>
        <translation>O programa não terminou corretamente da última vez: %1 de &quot;%2&quot; %3.

Restaurá-los? Sim os coloca de volta na sua janela, prontos para salvar; Não os apaga.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 result</source>
        <translation>1 resultado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 results</source>
        <translation>%1 resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>was</source>
        <comment>1 result was not saved</comment>
        <translation>não foi salvo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>were</source>
        <comment>n results were not saved</comment>
        <translation>não foram salvos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The restored results cannot be kept safe in case the program or the PC stops:
%1

Save them soon.</source>
        <translation>Os resultados restaurados não podem ser protegidos caso o programa ou o PC pare:
%1

Salve-os logo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>varnoket::WavelengthGroup</name>
    <message>
        <location filename="../src/photometric/wavelengthgroup.cpp" line="+22"/>
        <location line="+5"/>
        <source>WL Setup:</source>
        <translation>Ajuste λ:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Wavelength</source>
        <translation>Comprimento de onda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Invalid Wavelength</source>
        <translation>Comprimento de onda inválido</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <location line="+2"/>
        <source>Wrong</source>
        <translation>Incorreto</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Are you kidding me?</source>
        <translation>Está brincando?</translation>
    </message>
</context>
<context>
    <name>varnoket::frmAbsfm1</name>
    <message>
        <location filename="../src/photometric/frmabsfm1.cpp" line="-84"/>
        <source>WL. range 350~1000nm</source>
        <translation>Faixa λ 350~1000nm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TestMode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+9"/>
        <location line="+169"/>
        <source>C./Std.</source>
        <translation>C./Padr.</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+11"/>
        <source>F./Std.</source>
        <translation>F./Padr.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Abs.</source>
        <translation>Abs.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trans.</source>
        <translation>Trans.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample ID</source>
        <translation>ID amostra</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+222"/>
        <source>Test</source>
        <translation>Medir</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+16"/>
        <location line="+6"/>
        <location line="+6"/>
        <location line="+7"/>
        <source>Wrong</source>
        <translation>Incorreto</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Invalid data</source>
        <translation>Dados inválidos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Parameter</source>
        <translation>Parâmetro inválido</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>Please input whole parameter</source>
        <translation>Informe todos os parâmetros</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please insert the right samples</source>
        <translation>Insira as amostras corretas</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ready to Test</source>
        <translation>Pronto para medir</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Data Files(*.tst)</source>
        <translation>Arquivos de dados(*.tst)</translation>
    </message>
</context>
<context>
    <name>varnoket::frmAppSetup</name>
    <message>
        <location filename="../src/shell/frmappsetup.cpp" line="+21"/>
        <source>Application</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>varnoket::frmConcfm2</name>
    <message>
        <location filename="../src/curve/frmconcfm2.cpp" line="-122"/>
        <source>WL. range 325~1000nm</source>
        <translation>Faixa λ 325~1000nm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sample Count:</source>
        <translation>N.º padrões:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sample Count</source>
        <translation>Número de padrões</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C. Unit:</source>
        <translation>Unid. C:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameter Setup:</source>
        <translation>Ajuste dos parâmetros:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+10"/>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+2"/>
        <location line="+13"/>
        <source>Abs.</source>
        <translation>Abs.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Standard %1</source>
        <translation>Padrão %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Draw/Exchange</source>
        <translation>Traçar/Alternar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample ID:</source>
        <translation>ID amostra:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test</source>
        <translation>Medir</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>Slope and intercept typed: not fitted to the standards</source>
        <translation>Inclinação e intercepto digitados: não ajustados aos padrões</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+98"/>
        <source>Caculation Failed!</source>
        <translation>Falha no cálculo!</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+98"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+30"/>
        <source>Invalid data</source>
        <translation>Dados inválidos</translation>
    </message>
</context>
<context>
    <name>varnoket::frmKSetup</name>
    <message>
        <location filename="../src/curve/frmksetup.cpp" line="+21"/>
        <source>Slope/Intercept</source>
        <translation>Inclinação/Intercepto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Slope(K):</source>
        <translation>Inclin.(K):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inter.(B):</source>
        <translation>Interc.(B):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intercept range -0.5~2.5</source>
        <translation>Faixa do intercepto -0.5~2.5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Incorreto</translation>
    </message>
</context>
<context>
    <name>varnoket::frmStart</name>
    <message>
        <location filename="../src/shell/frmstart.cpp" line="+28"/>
        <source>Visible spectrophotometer, 325 - 1000 nm
Control and data program</source>
        <translation>Espectrofotômetro visível, 325 - 1000 nm
Programa de controle e dados</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>varnoket::frmTimefm5</name>
    <message>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="-108"/>
        <source>WL. range 325~1000nm</source>
        <translation>Faixa λ 325~1000nm</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>TestTime:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DelayTime</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factor</source>
        <translation>Fator</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C. Unit:</source>
        <translation>Unid. C:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Coordinates:</source>
        <translation>Coordenadas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low:</source>
        <translation>Mín.:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+47"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>over %1 to %2 s</source>
        <translation>de %1 a %2 s</translation>
    </message>
</context>
<context>
    <name>varnoket::mdiform1</name>
    <message>
        <location filename="../src/shell/mdiform1.cpp" line="+49"/>
        <source>A &quot;%1&quot; record of %2 bytes was too large to keep in the archive. The archive keeps its size and fingerprint instead; your results are unchanged.</source>
        <translation>Um registro &quot;%1&quot; de %2 bytes era grande demais para guardar no acervo. O acervo guarda em vez disso o seu tamanho e a sua impressão digital; os seus resultados não mudam.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+288"/>
        <source>Archive</source>
        <translation>Acervo</translation>
    </message>
    <message>
        <location line="-257"/>
        <source>Si&amp;gn...</source>
        <translation>Assi&amp;nar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign the saved results on screen with your own account (Alt+G)</source>
        <translation>Assinar os resultados salvos na tela com a sua própria conta (Alt+N)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every result and action kept in the archive (Alt+H, Ctrl+H)</source>
        <translation>Todos os resultados e ações guardados no acervo (Alt+H, Ctrl+H)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The instrument is no longer connected.
Readings have stopped. Your results are kept. Check the cable and reconnect the instrument, then calibrate again (0%T, then 0A / 100%T): readings resume.</source>
        <translation>O instrumento não está mais conectado.
As leituras pararam. Seus resultados estão guardados. Verifique o cabo e reconecte o instrumento, depois calibre de novo (0%T, depois 0A / 100%T): as leituras são retomadas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Results can be reopened when a file can be opened: after both calibrations, and not during a calibration or a time-scan run.</source>
        <translation>Os resultados podem ser reabertos quando um arquivo pode ser aberto: após as duas calibrações, e não durante uma calibração nem uma corrida de varredura temporal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Results of %1, sample &quot;%2&quot;, operator &quot;%3&quot; (result set %4)</source>
        <translation>Resultados de %1, amostra &quot;%2&quot;, operador &quot;%3&quot; (conjunto de resultados %4)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Wavelength changed: set 0A/100%T again</source>
        <translation>λ alterado: ajuste 0A/100%T de novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference was taken at %1 nm; readings at another wavelength are not absorbances against it.</source>
        <translation>A referência foi medida a %1 nm; leituras em outro comprimento de onda não são absorbâncias contra ela.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The archive cannot be written at the moment:
%1

Records waiting to be written: %2. They are lost if the program ends now.

End anyway?</source>
        <translation>O acervo não pode ser gravado no momento:
%1

Registros à espera de gravação: %2. Eles se perdem se o programa terminar agora.

Encerrar mesmo assim?</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+18"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Unsaved results cannot be kept safe in case the program or the PC stops:
%1

Your results are still here. Save them soon.</source>
        <translation>Os resultados não salvos não podem ser protegidos caso o programa ou o PC pare:
%1

Seus resultados continuam aqui. Salve-os logo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>varnoket::sign::SignDialog</name>
    <message>
        <location filename="../src/sign/signdialog.cpp" line="+19"/>
        <source>Sign results</source>
        <translation>Assinar resultados</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Sign</source>
        <translation>&amp;Assinar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Meaning:</source>
        <translation>&amp;Significado:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Account:</source>
        <translation>&amp;Conta:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>S&amp;enha:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;omment:</source>
        <translation>C&amp;omentário:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Type the signer&apos;s account and password.</source>
        <translation>Digite a conta e a senha de quem assina.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Checking the password…</source>
        <translation>Verificando a senha…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>varnoket::sign::SigningService</name>
    <message>
        <location filename="../src/sign/signingservice.cpp" line="+56"/>
        <source>A signing is in progress already.</source>
        <translation>Já há uma assinatura em andamento.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The lab&apos;s server was not reached, so these results cannot be read: nothing was signed (%1).</source>
        <translation>O servidor do laboratório está inacessível, então estes resultados não podem ser lidos: nada foi assinado (%1).</translation>
    </message>
</context>
</TS>
