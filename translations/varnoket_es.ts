<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>filas seleccionadas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>all rows</source>
        <translation>todas las filas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   mean = %1   SD = %2   CV = %3</source>
        <translation>   media = %1   DE = %2   CV = %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   (%1 not a number, left out)</source>
        <translation>   (%1 no numérico, excluido)</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>r² = %1   range %2   back-calc.: %3</source>
        <translation>r² = %1   rango %2   recálculo: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>r² of the back-calculated standards = %1</source>
        <translation>r² de los patrones recalculados = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1 of %2 standards)</source>
        <translation> (%1 de %2 patrones)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working range: A %1</source>
        <translation>Rango de trabajo: A %1</translation>
    </message>
</context>
<context>
    <name>ArchiveText</name>
    <message>
        <location filename="../src/archive/archive.cpp" line="+294"/>
        <location line="+58"/>
        <source>the archive holds no data file for the result set %1</source>
        <translation>el histórico no contiene ningún archivo de datos del conjunto de resultados %1</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+20"/>
        <source>record %1 of its chain is missing</source>
        <translation>falta el registro %1 de su cadena</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>record %1 (%2) was edited</source>
        <translation>el registro %1 (%2) se modificó</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 (%2) is not chained to the record before it</source>
        <translation>el registro %1 (%2) no está encadenado al registro anterior</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its records in the archive do not verify: %1</source>
        <translation>sus registros del histórico no superan la verificación: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its data file in record %1 does not read: %2</source>
        <translation>su archivo de datos en el registro %1 no se puede leer: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 characters of data</source>
        <translation>%1 caracteres de datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>too large to keep: %1 bytes, SHA-256 %2</source>
        <translation>demasiado grande para conservar: %1 bytes, SHA-256 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>data larger than any the program writes: not read</source>
        <translation>datos mayores que los que escribe el programa: no leídos</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>header changed</source>
        <translation>cabecera cambiada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results begin (%1)</source>
        <translation>empiezan resultados (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results begin (%1 from %2)</source>
        <translation>empiezan resultados (%1 de %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, count %3%4</source>
        <translation>%1 %2, cuenta %3%4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>T %1, I %2, D %3: %4 samples, %5</source>
        <translation>T %1, I %2, R %3: %4 lecturas, %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>reopened %1 results of %2</source>
        <translation>reabiertos %1 resultados de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 unsaved results dropped (%2)</source>
        <translation>%1 resultados sin guardar descartados (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 unsaved results restored</source>
        <translation>%1 resultados sin guardar restaurados</translation>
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
        <translation>LINEAL POR CERO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LINEAR SQUARES</source>
        <translation>MÍN. CUADRADOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SECOND ORDER</source>
        <translation>SEGUNDO ORDEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SEGMENTED</source>
        <translation>SEGMENTADA</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Corr.coef =%1</source>
        <translation>Coef.corr =%1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>SLOPE INTER</source>
        <translation>PEND. ORD.</translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <location filename="../src/files/curvefile.cpp" line="+70"/>
        <source>not a standard-curve data file</source>
        <translation>no es un archivo de datos de curva patrón</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the plot method &quot;%1&quot; is not a whole number</source>
        <translation>el método de gráfico &quot;%1&quot; no es un número entero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the fit method &quot;%1&quot; is not a whole number</source>
        <translation>el método de ajuste &quot;%1&quot; no es un número entero</translation>
    </message>
    <message>
        <location filename="../src/files/datafile.cpp" line="+19"/>
        <source>not a data file of this program</source>
        <translation>no es un archivo de datos de este programa</translation>
    </message>
    <message>
        <location filename="../src/files/layout.cpp" line="+39"/>
        <source>the row counter &quot;%1&quot; is not a count</source>
        <translation>el contador de filas &quot;%1&quot; no es un recuento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file ends before line %1</source>
        <translation>el archivo termina antes de la línea %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 has %2 fields instead of %3</source>
        <translation>la línea %1 tiene %2 campos en lugar de %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file says %1 result rows but holds %2</source>
        <translation>el archivo indica %1 filas de resultados pero contiene %2</translation>
    </message>
    <message>
        <location filename="../src/files/photometricfile.cpp" line="+33"/>
        <source>not a photometric data file</source>
        <translation>no es un archivo de datos fotométricos</translation>
    </message>
    <message>
        <location filename="../src/files/recoveryjournal.cpp" line="+70"/>
        <source>the journal would be larger than the %1 MB it may hold</source>
        <translation>el diario superaría los %1 MB que puede ocupar</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>it is larger than the %1 MB a journal may hold</source>
        <translation>supera los %1 MB que puede ocupar un diario</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it holds no whole result</source>
        <translation>no contiene ningún resultado completo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a recovery journal</source>
        <translation>no es un diario de recuperación</translation>
    </message>
    <message>
        <location filename="../src/files/timescanfile.cpp" line="+39"/>
        <source>not a time-scan data file</source>
        <translation>no es un archivo de datos de barrido temporal</translation>
    </message>
</context>
<context>
    <name>ModeText</name>
    <message>
        <location filename="../src/common/mode.cpp" line="+27"/>
        <source>Std. Curve</source>
        <translation>Curva patrón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time VS Abs.</source>
        <translation>Tiempo VS Abs.</translation>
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
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Data Files (*.tst)</source>
        <translation> Archivos de datos (*.tst)</translation>
    </message>
</context>
<context>
    <name>PlotImage</name>
    <message>
        <location filename="../src/photometric/plotimage.cpp" line="+28"/>
        <source> Image Files (*.bmp)</source>
        <translation> Archivos de imagen (*.bmp)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Image Files (*.bmp)</source>
        <translation>Archivos de imagen (*.bmp)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: the image could not be encoded</source>
        <translation>%1: no se pudo codificar la imagen</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+10"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The image could not be saved:
%1

Choose another folder or free some space and save again.</source>
        <translation>No se pudo guardar la imagen:
%1

Elija otra carpeta o libere espacio y vuelva a guardar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No image for save</source>
        <translation>No hay imagen para guardar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>image</source>
        <comment>what could not be printed</comment>
        <translation>la imagen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Varnoket plot</source>
        <translation>Gráfico de Varnoket</translation>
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
        <translation>No se pudo imprimir %1 en el archivo
%2

Compruebe que su carpeta existe y se puede escribir en ella, y vuelva a imprimir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 could not be printed on the printer &quot;%2&quot;.

Check the printer, then print again.</source>
        <translation>No se pudo imprimir %1 en la impresora &quot;%2&quot;.

Compruebe la impresora y vuelva a imprimir.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printing was cancelled: the %1 was not printed to the file
%2</source>
        <translation>Impresión cancelada: %1 no se imprimió en el archivo
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printing was cancelled: the %1 was not printed.</source>
        <translation>Impresión cancelada: %1 no se imprimió.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing was cancelled after %1 of %2 pages: the %3 is not complete.

The pages printed before the cancel still go to the printer &quot;%4&quot;.</source>
        <translation>Impresión cancelada tras %1 de %2 páginas: %3 no está completo.

Las páginas impresas antes de cancelar siguen yendo a la impresora &quot;%4&quot;.</translation>
    </message>
</context>
<context>
    <name>RunCheck</name>
    <message>
        <location filename="../src/kinetics/runcheck.cpp" line="+37"/>
        <source>the Abs. range -0.1 ~ 2.5</source>
        <translation>rango Abs. -0.1 ~ 2.5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please input test time</source>
        <translation>Introduzca el tiempo de medida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please input interval</source>
        <translation>Introduzca el intervalo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please input delay time</source>
        <translation>Introduzca el retardo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid coordinates</source>
        <translation>Coordenadas no válidas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you kidding me?</source>
        <translation>¿Está de broma?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Parameter</source>
        <translation>Parámetro no válido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Axis value invalid</source>
        <translation>Valor de eje no válido</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A run can take at most %1 samples.
Make the interval longer or the test time shorter.</source>
        <translation>Un barrido admite como máximo %1 lecturas.
Alargue el intervalo o acorte el tiempo de medida.</translation>
    </message>
</context>
<context>
    <name>SenderText</name>
    <message>
        <location filename="../src/archive/sender.cpp" line="+147"/>
        <source>the server %1 has the archive of an earlier version: its administrator brings it up to date with archive-server.sql</source>
        <translation>el servidor %1 tiene el histórico de una versión anterior: su administrador lo actualiza con archive-server.sql</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>the server %1 did not answer within %2 s: the connection was cut</source>
        <translation>el servidor %1 no respondió en %2 s: se cortó la conexión</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>record %1 of chain %2 (%3)</source>
        <translation>el registro %1 de la cadena %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>integrity alarm: %1 is on the server with another content (as record %2 of chain %3, hash %4, %5), not as this PC holds it</source>
        <translation>alarma de integridad: %1 está en el servidor con otro contenido (como registro %2 de la cadena %3, hash %4, %5), no como lo tiene este PC</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>integrity alarm: the server holds another record (%1, %2) at the place of %3</source>
        <translation>alarma de integridad: el servidor tiene otro registro (%1, %2) en el lugar de %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is held on the server by another session&apos;s open transaction%2: tried again</source>
        <translation>%1 está retenido en el servidor por una transacción abierta de otra sesión%2: se reintenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (login %1)</source>
        <translation> (usuario %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 refused by the server: %2</source>
        <translation>registro %1 rechazado por el servidor: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>integrity alarm: the server holds record %1 of chain %2 (%3, %4) with another hash than this PC&apos;s%5</source>
        <translation>alarma de integridad: el servidor tiene el registro %1 de la cadena %2 (%3, %4) con otro hash que el de este PC%5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, which has no record there</source>
        <translation>, que no tiene ningún registro ahí</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>held up on the server, %1 waiting</source>
        <translation>retenido en el servidor, %1 en espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a record refused by the server, %1 waiting</source>
        <translation>un registro rechazado por el servidor, %1 en espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>integrity alarm on the server, %1 waiting</source>
        <translation>alarma de integridad en el servidor, %1 en espera</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>server not reached, %1 waiting</source>
        <translation>servidor no accesible, %1 en espera</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Archive: %1</source>
        <translation>Histórico: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Archive: %1; %2</source>
        <translation>Histórico: %1; %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The archive file cannot be written: %1</source>
        <translation>No se puede escribir en el archivo del histórico: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The archive server holds this PC&apos;s records up: %1</source>
        <translation>El servidor del histórico retiene los registros de este PC: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive server refused a record: %1</source>
        <translation>El servidor del histórico rechazó un registro: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Integrity alarm on the archive server: %1</source>
        <translation>Alarma de integridad en el servidor del histórico: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive server is not reached: %1</source>
        <translation>No se accede al servidor del histórico: %1</translation>
    </message>
</context>
<context>
    <name>ServerText</name>
    <message>
        <location filename="../src/archive/server.cpp" line="+154"/>
        <source>the archive server&apos;s address is not a postgresql:// address</source>
        <translation>la dirección del servidor del histórico no es una dirección postgresql://</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the archive server&apos;s address carries a password, which the program never takes: remove it from the address (%1) and keep it in the user&apos;s ~/.pgpass, or sign in without one (peer, Kerberos)</source>
        <translation>la dirección del servidor del histórico lleva una contraseña, que el programa nunca acepta: quítela de la dirección (%1) y guárdela en el ~/.pgpass del usuario, o inicie sesión sin ella (peer, Kerberos)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the archive server&apos;s address has the parameter &quot;%1&quot;, which the program does not take (it takes %2)</source>
        <translation>la dirección del servidor del histórico tiene el parámetro &quot;%1&quot;, que el programa no acepta (acepta %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the archive server&apos;s address gives &quot;%1&quot; more than once: give it once</source>
        <translation>la dirección del servidor del histórico indica &quot;%1&quot; más de una vez: indíquelo una sola vez</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the archive server&apos;s address has a value of &quot;%1&quot; with a space, quote, semicolon or backslash, which cannot be passed on</source>
        <translation>la dirección del servidor del histórico tiene un valor de &quot;%1&quot; con un espacio, comilla, punto y coma o barra invertida, que no se puede transmitir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the archive server&apos;s address names no database: %1</source>
        <translation>la dirección del servidor del histórico no nombra ninguna base de datos: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the archive server&apos;s address asks for sslmode=%1 to a server on the network, which only the lab&apos;s system settings file may ask for: %2</source>
        <translation>la dirección del servidor del histórico pide sslmode=%1 a un servidor de la red, lo que solo puede pedir el archivo de configuración del sistema del laboratorio: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> (in %1)</source>
        <translation> (en %1)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql)</source>
        <translation>falta el controlador PostgreSQL de Qt (paquete de Debian libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>QPSQL</source>
        <translation type="vanished">QPSQL</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot connect to the archive server %1: %2</source>
        <translation>no se puede conectar con el servidor del histórico %1: %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>the server %1 has no archive: its administrator sets it up with archive-server.sql (%2)</source>
        <translation>el servidor %1 no tiene histórico: su administrador lo crea con archive-server.sql (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server %1 refused: %2 (the sign-in must be a member of varnoket_operator)</source>
        <translation>el servidor %1 rechazó: %2 (el inicio de sesión debe ser miembro de varnoket_operator)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the server %1 did not answer in time: %2</source>
        <translation>el servidor %1 no respondió a tiempo: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection to the server %1 failed: %2</source>
        <translation>falló la conexión con el servidor %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server %1 answered: %2</source>
        <translation>el servidor %1 respondió: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>inserted before the server recorded logins</source>
        <translation>insertado antes de que el servidor registrara los usuarios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inserted by login %1</source>
        <translation>insertado por el usuario %1</translation>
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
        <translation>Aprobado por</translation>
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
        <translation>aprobado por %1</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>These results are signed &quot;%1&quot; %2 already.</source>
        <translation>Estos resultados ya llevan la firma &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results are reviewed once they are signed &quot;%1&quot;.</source>
        <translation>Los resultados se revisan una vez firmados &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 measured these results and may not review them.</source>
        <translation>%1 midió estos resultados y no puede revisarlos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Results are approved once they are signed &quot;%1&quot;.</source>
        <translation>Los resultados se aprueban una vez firmados &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 measured these results and may not approve them.</source>
        <translation>%1 midió estos resultados y no puede aprobarlos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 reviewed these results; another person approves them.</source>
        <translation>%1 revisó estos resultados; otra persona los aprueba.</translation>
    </message>
</context>
<context>
    <name>SignerText</name>
    <message>
        <location filename="../src/sign/signer.cpp" line="+62"/>
        <source>Signing is locked for %1 until %2: the password was wrong %3 times in a row.</source>
        <translation>La firma está bloqueada para %1 hasta las %2: la contraseña fue errónea %3 veces seguidas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The archive holds no results of this set to sign.</source>
        <translation>El histórico no contiene resultados de este conjunto que firmar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Signing is not possible now: %1.</source>
        <translation>Ahora no es posible firmar: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password of %1 was not accepted: nothing was signed.</source>
        <translation>No se aceptó la contraseña de %1: no se firmó nada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Signed &quot;%1&quot; %2.</source>
        <translation>Firmado &quot;%1&quot; %2.</translation>
    </message>
</context>
<context>
    <name>StandardsCheck</name>
    <message>
        <location filename="../src/curve/standardscheck.cpp" line="+24"/>
        <source>Wrong</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please insert different samples</source>
        <translation>Coloque muestras distintas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abs. range 0~2.5A</source>
        <translation>Rango Abs. 0~2.5A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conc. range 1~1999</source>
        <translation>Rango Conc. 1~1999</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invalid Conc. parameter </source>
        <translation>Parámetro Conc. no válido </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abs. valid range 0~2.5A</source>
        <translation>Rango válido Abs. 0~2.5A</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <location filename="../src/archive/store.cpp" line="+103"/>
        <source>there is no archive at %1</source>
        <translation>no hay ningún histórico en %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create %1</source>
        <translation>no se puede crear %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite)</source>
        <translation>falta el controlador SQLite de Qt (paquete de Debian libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+60"/>
        <location line="+47"/>
        <source>cannot open %1</source>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+22"/>
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>%1 is not an archive</source>
        <translation>%1 no es un histórico</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is damaged: %2</source>
        <translation>%1 está dañado: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it is another program&apos;s database</source>
        <translation>es la base de datos de otro programa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its archive_record is a %1, not a table</source>
        <translation>su archive_record es un %1, no una tabla</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its archive_record has other columns</source>
        <translation>su archive_record tiene otras columnas</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+79"/>
        <location line="+153"/>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>it was written by a newer version of the program</source>
        <translation>lo escribió una versión más reciente del programa</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>cannot check %1</source>
        <translation>no se puede comprobar %1</translation>
    </message>
</context>
<context>
    <name>TestReport</name>
    <message>
        <location filename="../src/shell/reportlayout.cpp" line="+78"/>
        <source>TEST REPORT</source>
        <translation>INFORME DE ENSAYO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator: %1</source>
        <translation>Operador: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample: %1</source>
        <translation>Muestra: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test WL.: %1</source>
        <translation>LO ensayo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TestMode: %1</source>
        <translation>Modo ensayo: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Intercept: %1</source>
        <translation>Ordenada: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope: %1</source>
        <translation>Pendiente: %1</translation>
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
        <translation>C./Patrón: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F./Std.: %1</source>
        <translation>F./Patrón: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Date: %1</source>
        <translation>Fecha ensayo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Time: %1</source>
        <translation>Hora ensayo: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Electronic signatures</source>
        <translation>Firmas electrónicas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comment: %1</source>
        <translation>Comentario: %1</translation>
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
        <translation>Preparando el informe…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>report</source>
        <comment>what was not printed: &quot;the report was not printed&quot;</comment>
        <translation>el informe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printing the report: %1 pages…</source>
        <translation>Imprimiendo el informe: %1 páginas…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No data for print</source>
        <translation>No hay datos para imprimir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print image or not?</source>
        <translation>¿Imprimir el gráfico?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Varnoket test report</source>
        <translation>Informe de ensayo de Varnoket</translation>
    </message>
</context>
<context>
    <name>TimePlotText</name>
    <message>
        <location filename="../src/kinetics/timeplot.cpp" line="+138"/>
        <source>ABSORBANCE vs TIME</source>
        <translation>ABSORBANCIA vs TIEMPO</translation>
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
        <translation>no se puede renombrar %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>file damaged, %1 not kept</source>
        <translation>archivo dañado, %1 sin conservar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 waiting</source>
        <comment>records not yet in the archive</comment>
        <translation>%1 en espera</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Archive: %1</source>
        <translation>Histórico: %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; no se puede apartar: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The results archive %1 cannot be used: %2.
It cannot be set aside either (%3), so the records of this session wait in memory and are lost when the program ends. Tell the lab administrator.</source>
        <translation>El histórico de resultados %1 no se puede usar: %2.
Tampoco se puede apartar (%3), así que los registros de esta sesión esperan en memoria y se pierden cuando el programa se cierre. Avise al administrador del laboratorio.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The results archive %1 was damaged (%2).
It is kept as %3, and a new archive was begun in its place. Tell the lab administrator.</source>
        <translation>El histórico de resultados %1 estaba dañado (%2).
Se conserva como %3, y en su lugar se ha empezado un histórico nuevo. Avise al administrador del laboratorio.</translation>
    </message>
</context>
<context>
    <name>varnoket::Calibrator</name>
    <message>
        <location filename="../src/shell/calibrator.cpp" line="+18"/>
        <source>Insert occluder into cell holder, and then set 0%T by pressing 0%T button</source>
        <translation>Coloque el obturador en el portacubetas y ajuste 0%T con el botón 0%T</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adjust 0A failed,please try again</source>
        <translation>Fallo al ajustar 0A; inténtelo de nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adjust 0T failed, please try again</source>
        <translation>Fallo al ajustar 0T; inténtelo de nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sucessful!<byte value="xd"/>
%1</source>
        <extracomment>%1 is the next instruction: put the occluder in and set 0%T</extracomment>
        <translation>¡Correcto!<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successful!<byte value="xd"/>
Please insert the reference-sample, and press the 0A button</source>
        <translation>¡Hecho!<byte value="xd"/>
Coloque la muestra de referencia y pulse el botón 0A</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Wrong</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Test</source>
        <translation>Medida</translation>
    </message>
</context>
<context>
    <name>varnoket::EntryField</name>
    <message>
        <location filename="../src/common/entryfield.cpp" line="+84"/>
        <source>Only digits can be entered here.</source>
        <translation>Aquí solo se pueden introducir dígitos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only digits and one decimal point can be entered here.</source>
        <translation>Aquí solo se pueden introducir dígitos y un punto decimal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only digits, minus signs and one decimal point can be entered here.</source>
        <translation>Aquí solo se pueden introducir dígitos, signos menos y un punto decimal.</translation>
    </message>
</context>
<context>
    <name>varnoket::Form11</name>
    <message>
        <location filename="../src/curve/plotview.cpp" line="+54"/>
        <source>Calibration plot</source>
        <translation>Gráfico de calibración</translation>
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
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Samples skipped: the program was held up at their time, so no reading of that time exists. The grid&apos;s times show where.</source>
        <translation>Lecturas omitidas: el programa estaba detenido en su momento, así que no existe ninguna lectura de ese tiempo. Los tiempos de la tabla muestran dónde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存图象</source>
        <comment>tool tip: save image</comment>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print image</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印图象</source>
        <comment>tool tip: print image</comment>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, empty for the whole run</source>
        <translation>%1, vacío para todo el barrido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rate fit from (s)</source>
        <translation>Ajuste de velocidad desde (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rate fit to (s)</source>
        <translation>Ajuste de velocidad hasta (s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kinetic rate</source>
        <translation>Velocidad cinética</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>%1 skipped</source>
        <translation>%1 omitidas</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1: recorded as %2</source>
        <translation>%1: registrado como %2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 left out</source>
        <translation>%1 excluidas</translation>
    </message>
</context>
<context>
    <name>varnoket::Form21</name>
    <message>
        <location filename="../src/kinetics/form21.cpp" line="+15"/>
        <source>Absorbance against time</source>
        <translation>Absorbancia frente al tiempo</translation>
    </message>
</context>
<context>
    <name>varnoket::Form4</name>
    <message>
        <location filename="../src/link/form4.cpp" line="+43"/>
        <source>No Ports for using,please check and try later...</source>
        <translation>No hay puertos disponibles; compruebe e inténtelo más tarde...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>varnoket::Form9</name>
    <message>
        <location filename="../src/curve/plotview.cpp" line="-24"/>
        <source>  Linear     thru zero</source>
        <translation>  Lineal     por cero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear  square</source>
        <translation>Mín.  cuadrados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second  Order</source>
        <translation>Segundo  orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmented</source>
        <translation>Segment.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope Intercept</source>
        <translation>Pendiente Ord.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Return/ Test</source>
        <translation>Volver/ Medir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存图象</source>
        <comment>tool tip: save image</comment>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print image</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印图象</source>
        <comment>tool tip: print image</comment>
        <translation>Imprimir imagen</translation>
    </message>
</context>
<context>
    <name>varnoket::HelpWindow</name>
    <message>
        <location filename="../src/help/guide.cpp" line="+36"/>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <location filename="../src/help/helpwindow.cpp" line="+112"/>
        <source>Varnoket: Operator&apos;s guide</source>
        <translation>Varnoket: Guía del operador</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>&amp;Índice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words to find (Ctrl+F)</source>
        <translation>Palabras que buscar (Control+F)</translation>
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
        <translation>Página de la guía</translation>
    </message>
    <message>
        <location line="+57"/>
        <source># The operator&apos;s guide is not installed

It belongs in `/usr/share/doc/varnoket/guide/`, or in `docs/guide/` of the program&apos;s build. Ask the lab administrator to install the `varnoket` package again.</source>
        <translation># La guía del operador no está instalada

Debe estar en `/usr/share/doc/varnoket/guide/`, o en `docs/guide/` de la compilación del programa. Pida al administrador del laboratorio que vuelva a instalar el paquete `varnoket`.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Varnoket: Operator&apos;s guide: %1</source>
        <translation>Varnoket: Guía del operador: %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Pages with the words searched for, %1 found</source>
        <translation>Páginas con las palabras buscadas: %1 encontradas</translation>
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
        <translation>calibración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>curve</source>
        <translation>curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time scan run</source>
        <translation>barrido temporal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>discard</source>
        <translation>descarte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>restore</source>
        <translation>restauración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>signature</source>
        <translation>firma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>signing refused</source>
        <translation>firma rechazada</translation>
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
        <translation>Muestra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wavelength</source>
        <translation>Longitud de onda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Station</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signed</source>
        <translation>Firmado</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryWindow</name>
    <message>
        <location filename="../src/history/historywindow.cpp" line="+40"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+9"/>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not signed</source>
        <translation>Sin firmar</translation>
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
        <translation>Aprobado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time: %1 (UTC %2)</source>
        <translation>Hora: %1 (UTC %2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Dates from</source>
        <translation>Fechas &amp;desde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dates from</source>
        <translation>Fechas desde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First date</source>
        <translation>Primera fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last date</source>
        <translation>Última fecha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any part of a record</source>
        <translation>cualquier parte de un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed</source>
        <translation>Firmado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear filters</source>
        <translation>&amp;Limpiar filtros</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear filters</source>
        <translation>Limpiar filtros</translation>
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
        <translation>M&amp;uestra:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;ation:</source>
        <translation>&amp;Puesto:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;igned:</source>
        <translation>F&amp;irmado:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Record details</source>
        <translation>Detalles del registro</translation>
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
        <translation>&amp;Firmar...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sign</source>
        <translation>Firmar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign the selected record&apos;s result set with your own account</source>
        <translation>Firmar el conjunto de resultados del registro seleccionado con su propia cuenta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the results of the selected record&apos;s result set back into their window</source>
        <translation>Devolver a su ventana los resultados del conjunto del registro seleccionado</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No records yet: the archive %1 is not there.</source>
        <translation>Aún no hay registros: el histórico %1 no existe.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The archive cannot be read: %1</source>
        <translation>No se puede leer el histórico: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No record matches.</source>
        <translation>Ningún registro coincide.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every station&apos;s records, on the lab&apos;s server %1.</source>
        <translation>Los registros de todos los puestos, en el servidor del laboratorio %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lab&apos;s server was not reached: %1. Shown: this PC&apos;s archive only.</source>
        <translation>No se accedió al servidor del laboratorio: %1. Se muestra solo el histórico de este PC.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This PC&apos;s records waiting for the server: %1 (%2).</source>
        <translation>Registros de este PC en espera del servidor: %1 (%2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 listed%3</source>
        <translation>En la lista: %1 %2%3</translation>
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
        <translation>, hay más abajo</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Results of %1, sample &quot;%2&quot;, operator &quot;%3&quot;, %4 (result set %5)</source>
        <translation>Resultados de %1, muestra &quot;%2&quot;, operador &quot;%3&quot;, %4 (conjunto de resultados %5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no mode</source>
        <translation>sin modo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No record matches the filters: there is nothing to export.</source>
        <translation>Ningún registro coincide con los filtros: no hay nada que exportar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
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
        <translation>No se pudieron exportar los registros a %1:
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2 exported to %3</source>
        <translation>Exportación a %3: %1 %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reading the result set…</source>
        <translation>Leyendo el conjunto de resultados…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These results cannot be reopened: %1.</source>
        <translation>Estos resultados no se pueden reabrir: %1.</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryWorker</name>
    <message>
        <location filename="../src/history/historyreader.cpp" line="+169"/>
        <source>the archive has not been read</source>
        <translation>el histórico no se ha leído</translation>
    </message>
</context>
<context>
    <name>varnoket::MainPanel</name>
    <message>
        <location filename="../src/common/mainpanel.cpp" line="+118"/>
        <source>Test</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>de ensayo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Operator:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample:</source>
        <translation>Muestra:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test WL.:</source>
        <translation>LO ensayo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TestMode:</source>
        <translation>Medida:</translation>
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
        <translation>C./Patrón:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="+1"/>
        <location filename="../src/photometric/frmabsfm1.cpp" line="+1"/>
        <source>F./Std.:</source>
        <translation>F./Patrón:</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>WL.</source>
        <translation>LO</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <location filename="../src/curve/frmconcfm2.cpp" line="+174"/>
        <source>Intercept:</source>
        <translation>Orden.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope:</source>
        <translation>Pendiente:</translation>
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
        <translation>¿Guardar los datos?</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+23"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The results could not be saved:
%1

They are still here; choose another folder or free some space and save again.</source>
        <translation>No se pudieron guardar los resultados:
%1

Siguen aquí; elija otra carpeta o libere espacio y vuelva a guardar.</translation>
    </message>
    <message>
        <location filename="../src/photometric/measurementwindow.h" line="+139"/>
        <source>Data Files (*.tst)</source>
        <translation>Archivos de datos (*.tst)</translation>
    </message>
</context>
<context>
    <name>varnoket::ReplicateStatsLine</name>
    <message>
        <location filename="../src/common/replicatestatsline.cpp" line="+17"/>
        <source>Replicate statistics</source>
        <translation>Estadística de réplicas</translation>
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
        <translation>bajo rango</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above range</source>
        <translation>sobre rango</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below Low</source>
        <translation>bajo Mín.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above High</source>
        <translation>sobre Máx.</translation>
    </message>
</context>
<context>
    <name>varnoket::SerialLink</name>
    <message>
        <location filename="../src/link/seriallink.cpp" line="+85"/>
        <source>%1 does not exist. Check the cable and the USB adapter, then try again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>El %1 no existe. Compruebe el cable y el adaptador USB e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is in use by another program. Close that program, then try again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>El %1 está en uso por otro programa. Cierre ese programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 may not be used by your user. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>Su usuario no puede usar el %1. Añada su usuario al grupo dialout (sudo usermod -aG dialout $USER) y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be opened: %2.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0); %2 the system&apos;s reason</extracomment>
        <translation>No se puede abrir el %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port %1 (%2)</source>
        <translation>puerto %1 (%2)</translation>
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
        <translation>En el portacubetas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occluder (for 0%T)</source>
        <translation>Obturador (para 0%T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference (for 0A / 100%T)</source>
        <translation>Referencia (para 0A / 100%T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample of absorbance</source>
        <translation>Muestra de absorbancia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reacting sample, starting at</source>
        <translation>Muestra en reacción, desde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sample absorbance</source>
        <translation>Absorbancia de la muestra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting absorbance</source>
        <translation>Absorbancia inicial</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change per minute</source>
        <translation>Cambio por minuto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> counts</source>
        <translation> cuentas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Detector noise:</source>
        <translation>Ruido del detector:</translation>
    </message>
</context>
<context>
    <name>varnoket::Startup</name>
    <message>
        <location filename="../src/shell/startup.cpp" line="+103"/>
        <source>Insert occluder into cell holder, and then set 0%T by pressing 0%T button</source>
        <translation>Coloque el obturador en el portacubetas y ajuste 0%T con el botón 0%T</translation>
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
        <translation>El programa no terminó correctamente la última vez, y los resultados que no había guardado no se pudieron leer (%1).
El archivo se conserva como %2.</translation>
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
        <translation>El programa no terminó correctamente la última vez: no se %3 %1 de &quot;%2&quot;.

¿Restaurarlos? Sí los devuelve a su ventana, listos para guardar; No los borra.</translation>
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
        <translation>guardó</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>were</source>
        <comment>n results were not saved</comment>
        <translation>guardaron</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The restored results cannot be kept safe in case the program or the PC stops:
%1

Save them soon.</source>
        <translation>Los resultados restaurados no se pueden proteger por si el programa o el PC se detienen:
%1

Guárdelos pronto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>varnoket::WavelengthGroup</name>
    <message>
        <location filename="../src/photometric/wavelengthgroup.cpp" line="+22"/>
        <location line="+5"/>
        <source>WL Setup:</source>
        <translation>Ajuste LO:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Wavelength</source>
        <translation>Longitud de onda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Invalid Wavelength</source>
        <translation>Longitud de onda no válida</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <location line="+2"/>
        <source>Wrong</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Are you kidding me?</source>
        <translation>¿Está de broma?</translation>
    </message>
</context>
<context>
    <name>varnoket::frmAbsfm1</name>
    <message>
        <location filename="../src/photometric/frmabsfm1.cpp" line="-84"/>
        <source>WL. range 350~1000nm</source>
        <translation>Rango LO 350~1000nm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TestMode:</source>
        <translation>Modo ensayo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+9"/>
        <location line="+169"/>
        <source>C./Std.</source>
        <translation>C./Patrón</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+11"/>
        <source>F./Std.</source>
        <translation>F./Patrón</translation>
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
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample ID</source>
        <translation>ID muestra</translation>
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
        <translation>Guardar</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Invalid data</source>
        <translation>Datos no válidos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Parameter</source>
        <translation>Parámetro no válido</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>Please input whole parameter</source>
        <translation>Introduzca todos los parámetros</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please insert the right samples</source>
        <translation>Coloque las muestras correctas</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ready to Test</source>
        <translation>Listo para medir</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Data Files(*.tst)</source>
        <translation>Archivos de datos(*.tst)</translation>
    </message>
</context>
<context>
    <name>varnoket::frmAppSetup</name>
    <message>
        <location filename="../src/shell/frmappsetup.cpp" line="+21"/>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>varnoket::frmConcfm2</name>
    <message>
        <location filename="../src/curve/frmconcfm2.cpp" line="-122"/>
        <source>WL. range 325~1000nm</source>
        <translation>Rango LO 325~1000nm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sample Count:</source>
        <translation>N.º muestras:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sample Count</source>
        <translation>Número de muestras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C. Unit:</source>
        <translation>Unid. C:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameter Setup:</source>
        <translation>Parámetros:</translation>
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
        <translation>Patrón %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Draw/Exchange</source>
        <translation>Trazar/Cambiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample ID:</source>
        <translation>ID muestra:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test</source>
        <translation>Medir</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>Slope and intercept typed: not fitted to the standards</source>
        <translation>Pendiente y ordenada introducidas: no ajustadas a los patrones</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+98"/>
        <source>Caculation Failed!</source>
        <translation>¡Falló el cálculo!</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+98"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+30"/>
        <source>Invalid data</source>
        <translation>Datos no válidos</translation>
    </message>
</context>
<context>
    <name>varnoket::frmKSetup</name>
    <message>
        <location filename="../src/curve/frmksetup.cpp" line="+21"/>
        <source>Slope/Intercept</source>
        <translation>Pendiente/Ordenada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Slope(K):</source>
        <translation>Pend.(K):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inter.(B):</source>
        <translation>Orden.(B):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intercept range -0.5~2.5</source>
        <translation>Rango ordenada -0.5~2.5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>varnoket::frmStart</name>
    <message>
        <location filename="../src/shell/frmstart.cpp" line="+28"/>
        <source>Visible spectrophotometer, 325 - 1000 nm
Control and data program</source>
        <translation>Espectrofotómetro visible, 325 - 1000 nm
Programa de control y datos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>varnoket::frmTimefm5</name>
    <message>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="-108"/>
        <source>WL. range 325~1000nm</source>
        <translation>Rango LO 325~1000nm</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hour</source>
        <translation>Horas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minute</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>TestTime:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DelayTime</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factor</source>
        <translation>Factor</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+47"/>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Un registro &quot;%1&quot; de %2 bytes era demasiado grande para conservarlo en el histórico. El histórico conserva en su lugar su tamaño y su huella; sus resultados no cambian.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+288"/>
        <source>Archive</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <location line="-257"/>
        <source>Si&amp;gn...</source>
        <translation>&amp;Firmar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign the saved results on screen with your own account (Alt+G)</source>
        <translation>Firmar los resultados guardados en pantalla con su propia cuenta (Alt+F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every result and action kept in the archive (Alt+H, Ctrl+H)</source>
        <translation>Todos los resultados y acciones guardados en el histórico (Alt+H, Control+H)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The instrument is no longer connected.
Readings have stopped. Your results are kept. Check the cable and reconnect the instrument, then calibrate again (0%T, then 0A / 100%T): readings resume.</source>
        <translation>El instrumento ya no está conectado.
Las lecturas se han detenido. Sus resultados se conservan. Compruebe el cable y vuelva a conectar el instrumento; luego calibre de nuevo (0%T y después 0A / 100%T): las lecturas se reanudan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Results can be reopened when a file can be opened: after both calibrations, and not during a calibration or a time-scan run.</source>
        <translation>Los resultados se pueden reabrir cuando se puede abrir un archivo: tras las dos calibraciones, y no durante una calibración ni un barrido temporal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Results of %1, sample &quot;%2&quot;, operator &quot;%3&quot; (result set %4)</source>
        <translation>Resultados de %1, muestra &quot;%2&quot;, operador &quot;%3&quot; (conjunto de resultados %4)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Wavelength changed: set 0A/100%T again</source>
        <translation>LO cambiada: ajuste 0A/100%T de nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference was taken at %1 nm; readings at another wavelength are not absorbances against it.</source>
        <translation>La referencia se tomó a %1 nm; las lecturas a otra longitud de onda no son absorbancias frente a ella.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The archive cannot be written at the moment:
%1

Records waiting to be written: %2. They are lost if the program ends now.

End anyway?</source>
        <translation>No se puede escribir en el histórico en este momento:
%1

Registros en espera de escribirse: %2. Se pierden si el programa se cierra ahora.

¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+18"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Unsaved results cannot be kept safe in case the program or the PC stops:
%1

Your results are still here. Save them soon.</source>
        <translation>Los resultados sin guardar no se pueden proteger por si el programa o el PC se detienen:
%1

Sus resultados siguen aquí. Guárdelos pronto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>varnoket::sign::SignDialog</name>
    <message>
        <location filename="../src/sign/signdialog.cpp" line="+19"/>
        <source>Sign results</source>
        <translation>Firmar resultados</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Sign</source>
        <translation>&amp;Firmar</translation>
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
        <translation>&amp;Cuenta:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>C&amp;ontraseña:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;omment:</source>
        <translation>Co&amp;mentario:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Type the signer&apos;s account and password.</source>
        <translation>Escriba la cuenta y la contraseña del firmante.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Checking the password…</source>
        <translation>Comprobando la contraseña…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>varnoket::sign::SigningService</name>
    <message>
        <location filename="../src/sign/signingservice.cpp" line="+56"/>
        <source>A signing is in progress already.</source>
        <translation>Ya hay una firma en curso.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The lab&apos;s server was not reached, so these results cannot be read: nothing was signed (%1).</source>
        <translation>No se accedió al servidor del laboratorio, así que estos resultados no se pueden leer: no se firmó nada (%1).</translation>
    </message>
</context>
</TS>
