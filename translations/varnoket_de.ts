<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected rows</source>
        <translation>ausgewählte Zeilen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>all rows</source>
        <translation>alle Zeilen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   mean = %1   SD = %2   CV = %3</source>
        <translation>   Mittelwert = %1   SD = %2   VK = %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   (%1 not a number, left out)</source>
        <translation>   (%1 keine Zahl, weggelassen)</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>r² = %1   range %2   back-calc.: %3</source>
        <translation>r² = %1   Bereich %2   rückger.: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>r² of the back-calculated standards = %1</source>
        <translation>r² der rückgerechneten Standards = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1 of %2 standards)</source>
        <translation> (%1 von %2 Standards)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working range: A %1</source>
        <translation>Arbeitsbereich: A %1</translation>
    </message>
</context>
<context>
    <name>ArchiveText</name>
    <message>
        <location filename="../src/archive/archive.cpp" line="+294"/>
        <location line="+58"/>
        <source>the archive holds no data file for the result set %1</source>
        <translation>das Archiv enthält keine Datendatei für den Ergebnissatz %1</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+20"/>
        <source>record %1 of its chain is missing</source>
        <translation>Datensatz %1 seiner Kette fehlt</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>record %1 (%2) was edited</source>
        <translation>Datensatz %1 (%2) wurde bearbeitet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 (%2) is not chained to the record before it</source>
        <translation>Datensatz %1 (%2) ist nicht mit dem Datensatz davor verkettet</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its records in the archive do not verify: %1</source>
        <translation>seine Datensätze im Archiv bestehen die Prüfung nicht: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its data file in record %1 does not read: %2</source>
        <translation>seine Datendatei in Datensatz %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 characters of data</source>
        <translation>%1 Zeichen Daten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>too large to keep: %1 bytes, SHA-256 %2</source>
        <translation>zu groß zum Aufbewahren: %1 Bytes, SHA-256 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>data larger than any the program writes: not read</source>
        <translation>Daten größer als alle, die das Programm schreibt: nicht gelesen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>header changed</source>
        <translation>Berichtskopf geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results begin (%1)</source>
        <translation>Ergebnisse beginnen (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results begin (%1 from %2)</source>
        <translation>Ergebnisse beginnen (%1 aus %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, count %3%4</source>
        <translation>%1 %2, Zählwert %3%4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>T %1, I %2, D %3: %4 samples, %5</source>
        <translation>Dauer %1, Intervall %2, Wartezeit %3: %4 Messwerte, %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>reopened %1 results of %2</source>
        <translation>%1 Ergebnisse von %2 wieder geöffnet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 unsaved results dropped (%2)</source>
        <translation>%1 nicht gespeicherte Ergebnisse verworfen (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 unsaved results restored</source>
        <translation>%1 nicht gespeicherte Ergebnisse wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>CalibrationPlotText</name>
    <message>
        <location filename="../src/curve/calibrationplot.cpp" line="+85"/>
        <source>Abs.</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conc.</source>
        <translation>Konz.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CURVE	%1</source>
        <translation>KURVE	%1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>LINEAR THRU ZERO</source>
        <translation>LINEAR DURCH NULL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LINEAR SQUARES</source>
        <translation>LINEAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SECOND ORDER</source>
        <translation>ZWEITE ORDNUNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SEGMENTED</source>
        <translation>SEGMENTIERT</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Corr.coef =%1</source>
        <translation>Korr.koeff. =%1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>SLOPE INTER</source>
        <translation>STEIGUNG ABSCHN.</translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <location filename="../src/files/curvefile.cpp" line="+70"/>
        <source>not a standard-curve data file</source>
        <translation>keine Datendatei einer Kalibrierkurve</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the plot method &quot;%1&quot; is not a whole number</source>
        <translation>das Diagrammverfahren &quot;%1&quot; ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the fit method &quot;%1&quot; is not a whole number</source>
        <translation>das Anpassungsverfahren &quot;%1&quot; ist keine ganze Zahl</translation>
    </message>
    <message>
        <location filename="../src/files/datafile.cpp" line="+19"/>
        <source>not a data file of this program</source>
        <translation>keine Datendatei dieses Programms</translation>
    </message>
    <message>
        <location filename="../src/files/layout.cpp" line="+39"/>
        <source>the row counter &quot;%1&quot; is not a count</source>
        <translation>der Zeilenzähler &quot;%1&quot; ist keine Anzahl</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file ends before line %1</source>
        <translation>die Datei endet vor Zeile %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 has %2 fields instead of %3</source>
        <translation>Zeile %1 hat %2 Felder statt %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file says %1 result rows but holds %2</source>
        <translation>die Datei nennt %1 Ergebniszeilen, enthält aber %2</translation>
    </message>
    <message>
        <location filename="../src/files/photometricfile.cpp" line="+33"/>
        <source>not a photometric data file</source>
        <translation>keine photometrische Datendatei</translation>
    </message>
    <message>
        <location filename="../src/files/recoveryjournal.cpp" line="+70"/>
        <source>the journal would be larger than the %1 MB it may hold</source>
        <translation>das Journal wäre größer als die %1 MB, die es enthalten darf</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>it is larger than the %1 MB a journal may hold</source>
        <translation>es ist größer als die %1 MB, die ein Journal enthalten darf</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it holds no whole result</source>
        <translation>es enthält kein vollständiges Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a recovery journal</source>
        <translation>kein Wiederherstellungsjournal</translation>
    </message>
    <message>
        <location filename="../src/files/timescanfile.cpp" line="+39"/>
        <source>not a time-scan data file</source>
        <translation>keine Datendatei einer Kinetik</translation>
    </message>
</context>
<context>
    <name>ModeText</name>
    <message>
        <location filename="../src/common/mode.cpp" line="+27"/>
        <source>Std. Curve</source>
        <translation>Kal.-Kurve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time VS Abs.</source>
        <translation>Zeit / Ext.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Abs.</source>
        <translation>Ext.</translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <location filename="../src/shell/opendatafile.cpp" line="+27"/>
        <source>Open file failed</source>
        <translation>Öffnen der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Data Files (*.tst)</source>
        <translation> Datendateien (*.tst)</translation>
    </message>
</context>
<context>
    <name>PlotImage</name>
    <message>
        <location filename="../src/photometric/plotimage.cpp" line="+28"/>
        <source> Image Files (*.bmp)</source>
        <translation> Bilddateien (*.bmp)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Image Files (*.bmp)</source>
        <translation>Bilddateien (*.bmp)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: the image could not be encoded</source>
        <translation>%1: Das Bild konnte nicht codiert werden</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+10"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The image could not be saved:
%1

Choose another folder or free some space and save again.</source>
        <translation>Das Bild konnte nicht gespeichert werden:
%1

Einen anderen Ordner wählen oder Platz schaffen und erneut speichern.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No image for save</source>
        <translation>Kein Bild zum Speichern</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>image</source>
        <comment>what could not be printed</comment>
        <translation>Das Bild</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Varnoket plot</source>
        <translation>Varnoket-Diagramm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>PrintCopies</name>
    <message>
        <location filename="../src/common/printcopies.cpp" line="+70"/>
        <source>The %1 could not be printed to the file
%2

Check that its folder exists and may be written to, then print again.</source>
        <translation>%1 konnte nicht in die Datei gedruckt werden
%2

Prüfen, ob ihr Ordner existiert und beschrieben werden darf, dann erneut drucken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 could not be printed on the printer &quot;%2&quot;.

Check the printer, then print again.</source>
        <translation>%1 konnte nicht auf dem Drucker &quot;%2&quot; gedruckt werden.

Drucker prüfen und erneut drucken.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printing was cancelled: the %1 was not printed to the file
%2</source>
        <translation>Drucken abgebrochen: %1 wurde nicht in die Datei gedruckt
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printing was cancelled: the %1 was not printed.</source>
        <translation>Drucken abgebrochen: %1 wurde nicht gedruckt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing was cancelled after %1 of %2 pages: the %3 is not complete.

The pages printed before the cancel still go to the printer &quot;%4&quot;.</source>
        <translation>Drucken nach %1 von %2 Seiten abgebrochen: %3 ist nicht vollständig.

Die vor dem Abbruch gedruckten Seiten gehen noch an den Drucker &quot;%4&quot;.</translation>
    </message>
</context>
<context>
    <name>RunCheck</name>
    <message>
        <location filename="../src/kinetics/runcheck.cpp" line="+37"/>
        <source>the Abs. range -0.1 ~ 2.5</source>
        <translation>Ext.-Bereich -0.1 ~ 2.5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please input test time</source>
        <translation>Bitte Messdauer eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please input interval</source>
        <translation>Bitte Intervall eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please input delay time</source>
        <translation>Bitte Wartezeit eingeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid coordinates</source>
        <translation>Ungültige Koordinaten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you kidding me?</source>
        <translation>Soll das ein Witz sein?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Parameter</source>
        <translation>Ungültiger Parameter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Axis value invalid</source>
        <translation>Achsenwert ungültig</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A run can take at most %1 samples.
Make the interval longer or the test time shorter.</source>
        <translation>Eine Messung kann höchstens %1 Messwerte aufnehmen.
Intervall verlängern oder Messdauer verkürzen.</translation>
    </message>
</context>
<context>
    <name>SenderText</name>
    <message>
        <location filename="../src/archive/sender.cpp" line="+147"/>
        <source>the server %1 has the archive of an earlier version: its administrator brings it up to date with archive-server.sql</source>
        <translation>der Server %1 hat das Archiv einer früheren Version: sein Administrator bringt es mit archive-server.sql auf den neuesten Stand</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>the server %1 did not answer within %2 s: the connection was cut</source>
        <translation>der Server %1 hat nicht innerhalb von %2 s geantwortet: die Verbindung wurde getrennt</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>record %1 of chain %2 (%3)</source>
        <translation>Datensatz %1 der Kette %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>integrity alarm: %1 is on the server with another content (as record %2 of chain %3, hash %4, %5), not as this PC holds it</source>
        <translation>Integritätsalarm: %1 steht auf dem Server mit anderem Inhalt (als Datensatz %2 der Kette %3, Hash %4, %5), nicht so, wie dieser PC ihn hält</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>integrity alarm: the server holds another record (%1, %2) at the place of %3</source>
        <translation>Integritätsalarm: der Server hält an der Stelle von %3 einen anderen Datensatz (%1, %2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is held on the server by another session&apos;s open transaction%2: tried again</source>
        <translation>%1 wird auf dem Server von der offenen Transaktion einer anderen Sitzung gehalten%2: erneut versucht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (login %1)</source>
        <translation> (Login %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 refused by the server: %2</source>
        <translation>Datensatz %1 vom Server abgelehnt: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>integrity alarm: the server holds record %1 of chain %2 (%3, %4) with another hash than this PC&apos;s%5</source>
        <translation>Integritätsalarm: der Server hält Datensatz %1 der Kette %2 (%3, %4) mit einem anderen Hash als dem dieses PCs%5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, which has no record there</source>
        <translation>, der dort keinen Datensatz hat</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>held up on the server, %1 waiting</source>
        <translation>auf dem Server aufgehalten, %1 wartend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a record refused by the server, %1 waiting</source>
        <translation>ein Datensatz vom Server abgelehnt, %1 wartend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>integrity alarm on the server, %1 waiting</source>
        <translation>Integritätsalarm auf dem Server, %1 wartend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>server not reached, %1 waiting</source>
        <translation>Server nicht erreicht, %1 wartend</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Archive: %1</source>
        <translation>Archiv: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Archive: %1; %2</source>
        <translation>Archiv: %1; %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The archive file cannot be written: %1</source>
        <translation>Die Archivdatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The archive server holds this PC&apos;s records up: %1</source>
        <translation>Der Archivserver hält die Datensätze dieses PCs auf: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive server refused a record: %1</source>
        <translation>Der Archivserver hat einen Datensatz abgelehnt: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Integrity alarm on the archive server: %1</source>
        <translation>Integritätsalarm auf dem Archivserver: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive server is not reached: %1</source>
        <translation>Der Archivserver ist nicht erreichbar: %1</translation>
    </message>
</context>
<context>
    <name>ServerText</name>
    <message>
        <location filename="../src/archive/server.cpp" line="+154"/>
        <source>the archive server&apos;s address is not a postgresql:// address</source>
        <translation>die Adresse des Archivservers ist keine postgresql://-Adresse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the archive server&apos;s address carries a password, which the program never takes: remove it from the address (%1) and keep it in the user&apos;s ~/.pgpass, or sign in without one (peer, Kerberos)</source>
        <translation>die Adresse des Archivservers enthält ein Passwort, das das Programm nie annimmt: entfernen Sie es aus der Adresse (%1) und legen Sie es in ~/.pgpass des Benutzers ab, oder melden Sie sich ohne an (peer, Kerberos)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the archive server&apos;s address has the parameter &quot;%1&quot;, which the program does not take (it takes %2)</source>
        <translation>die Adresse des Archivservers hat den Parameter &quot;%1&quot;, den das Programm nicht annimmt (es nimmt %2 an)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the archive server&apos;s address gives &quot;%1&quot; more than once: give it once</source>
        <translation>die Adresse des Archivservers gibt &quot;%1&quot; mehrmals an: geben Sie es einmal an</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the archive server&apos;s address has a value of &quot;%1&quot; with a space, quote, semicolon or backslash, which cannot be passed on</source>
        <translation>die Adresse des Archivservers hat einen Wert von &quot;%1&quot; mit Leerzeichen, Anführungszeichen, Semikolon oder Backslash, der sich nicht weitergeben lässt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the archive server&apos;s address names no database: %1</source>
        <translation>die Adresse des Archivservers nennt keine Datenbank: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the archive server&apos;s address asks for sslmode=%1 to a server on the network, which only the lab&apos;s system settings file may ask for: %2</source>
        <translation>die Adresse des Archivservers verlangt sslmode=%1 zu einem Server im Netz, was nur die Systemeinstellungsdatei des Labors verlangen darf: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> (in %1)</source>
        <translation> (in %1)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql)</source>
        <translation>der PostgreSQL-Treiber von Qt fehlt (Debian-Paket libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>QPSQL</source>
        <translation type="vanished">QPSQL</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot connect to the archive server %1: %2</source>
        <translation>keine Verbindung zum Archivserver %1: %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>the server %1 has no archive: its administrator sets it up with archive-server.sql (%2)</source>
        <translation>der Server %1 hat kein Archiv: sein Administrator richtet es mit archive-server.sql ein (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server %1 refused: %2 (the sign-in must be a member of varnoket_operator)</source>
        <translation>der Server %1 hat abgelehnt: %2 (die Anmeldung muss Mitglied von varnoket_operator sein)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the server %1 did not answer in time: %2</source>
        <translation>der Server %1 hat nicht rechtzeitig geantwortet: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection to the server %1 failed: %2</source>
        <translation>die Verbindung zum Server %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server %1 answered: %2</source>
        <translation>der Server %1 hat geantwortet: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>inserted before the server recorded logins</source>
        <translation>eingefügt, bevor der Server Logins aufzeichnete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inserted by login %1</source>
        <translation>eingefügt von Login %1</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <location filename="../src/sign/signature.cpp" line="+18"/>
        <source>Measured by</source>
        <translation>Gemessen von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reviewed by</source>
        <translation>Geprüft von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved by</source>
        <translation>Freigegeben von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>measured by %1</source>
        <translation>gemessen von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reviewed by %1</source>
        <translation>geprüft von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>approved by %1</source>
        <translation>freigegeben von %1</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>These results are signed &quot;%1&quot; %2 already.</source>
        <translation>Diese Ergebnisse sind bereits signiert: &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results are reviewed once they are signed &quot;%1&quot;.</source>
        <translation>Ergebnisse werden geprüft, sobald sie &quot;%1&quot; signiert sind.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 measured these results and may not review them.</source>
        <translation>%1 hat diese Ergebnisse gemessen und darf sie nicht prüfen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Results are approved once they are signed &quot;%1&quot;.</source>
        <translation>Ergebnisse werden freigegeben, sobald sie &quot;%1&quot; signiert sind.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 measured these results and may not approve them.</source>
        <translation>%1 hat diese Ergebnisse gemessen und darf sie nicht freigeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 reviewed these results; another person approves them.</source>
        <translation>%1 hat diese Ergebnisse geprüft; eine andere Person gibt sie frei.</translation>
    </message>
</context>
<context>
    <name>SignerText</name>
    <message>
        <location filename="../src/sign/signer.cpp" line="+62"/>
        <source>Signing is locked for %1 until %2: the password was wrong %3 times in a row.</source>
        <translation>Das Signieren ist für %1 bis %2 gesperrt: Das Passwort war %3-mal hintereinander falsch.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The archive holds no results of this set to sign.</source>
        <translation>Das Archiv enthält keine Ergebnisse dieses Satzes zum Signieren.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Signing is not possible now: %1.</source>
        <translation>Signieren ist jetzt nicht möglich: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password of %1 was not accepted: nothing was signed.</source>
        <translation>Das Passwort von %1 wurde nicht angenommen: Nichts wurde signiert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Signed &quot;%1&quot; %2.</source>
        <translation>Signiert: &quot;%1&quot; %2.</translation>
    </message>
</context>
<context>
    <name>StandardsCheck</name>
    <message>
        <location filename="../src/curve/standardscheck.cpp" line="+24"/>
        <source>Wrong</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please insert different samples</source>
        <translation>Bitte unterschiedliche Proben einsetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abs. range 0~2.5A</source>
        <translation>Ext.-Bereich 0~2.5A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conc. range 1~1999</source>
        <translation>Konz.-Bereich 1~1999</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invalid Conc. parameter </source>
        <translation>Ungültiger Konz.-Parameter </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abs. valid range 0~2.5A</source>
        <translation>Gültiger Ext.-Bereich 0~2.5A</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <location filename="../src/archive/store.cpp" line="+103"/>
        <source>there is no archive at %1</source>
        <translation>unter %1 gibt es kein Archiv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is read-only</source>
        <translation>es ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite)</source>
        <translation>der SQLite-Treiber von Qt fehlt (Debian-Paket libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+60"/>
        <location line="+47"/>
        <source>cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+22"/>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>%1 is not an archive</source>
        <translation>%1 ist kein Archiv</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it is another program&apos;s database</source>
        <translation>es ist die Datenbank eines anderen Programms</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its archive_record is a %1, not a table</source>
        <translation>sein archive_record ist ein %1, keine Tabelle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its archive_record has other columns</source>
        <translation>sein archive_record hat andere Spalten</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+79"/>
        <location line="+153"/>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>it was written by a newer version of the program</source>
        <translation>es wurde von einer neueren Version des Programms geschrieben</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>cannot check %1</source>
        <translation>%1 kann nicht geprüft werden</translation>
    </message>
</context>
<context>
    <name>TestReport</name>
    <message>
        <location filename="../src/shell/reportlayout.cpp" line="+78"/>
        <source>TEST REPORT</source>
        <translation>MESSBERICHT</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator: %1</source>
        <translation>Bediener: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample: %1</source>
        <translation>Probe: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test WL.: %1</source>
        <translation>Mess-WL.: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TestMode: %1</source>
        <translation>Messart: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Intercept: %1</source>
        <translation>Abschnitt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope: %1</source>
        <translation>Steigung: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>C. Unit: %1</source>
        <translation>Einheit: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>C./Std.: %1</source>
        <translation>C./Std.: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F./Std.: %1</source>
        <translation>F./Std.: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Date: %1</source>
        <translation>Messdatum: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Time: %1</source>
        <translation>Uhrzeit: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Electronic signatures</source>
        <translation>Elektronische Signaturen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comment: %1</source>
        <translation>Kommentar: %1</translation>
    </message>
    <message>
        <location line="+198"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location filename="../src/shell/testreport.cpp" line="+166"/>
        <location line="+40"/>
        <location line="+19"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Laying out the report…</source>
        <translation>Bericht wird erstellt…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>report</source>
        <comment>what was not printed: &quot;the report was not printed&quot;</comment>
        <translation>Der Bericht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printing the report: %1 pages…</source>
        <translation>Bericht wird gedruckt: %1 Seiten…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No data for print</source>
        <translation>Keine Daten zum Drucken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print image or not?</source>
        <translation>Bild mitdrucken?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Varnoket test report</source>
        <translation>Varnoket-Messbericht</translation>
    </message>
</context>
<context>
    <name>TimePlotText</name>
    <message>
        <location filename="../src/kinetics/timeplot.cpp" line="+138"/>
        <source>ABSORBANCE vs TIME</source>
        <translation>EXTINKTION / ZEIT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sec.</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abs</source>
        <translation>Ext</translation>
    </message>
</context>
<context>
    <name>WriterText</name>
    <message>
        <location filename="../src/archive/writer.cpp" line="+91"/>
        <source>cannot rename %1</source>
        <translation>%1 kann nicht umbenannt werden</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>file damaged, %1 not kept</source>
        <translation>Datei beschädigt, %1 nicht gesichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 waiting</source>
        <comment>records not yet in the archive</comment>
        <translation>%1 wartend</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Archive: %1</source>
        <translation>Archiv: %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1; es kann nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The results archive %1 cannot be used: %2.
It cannot be set aside either (%3), so the records of this session wait in memory and are lost when the program ends. Tell the lab administrator.</source>
        <translation>Das Ergebnisarchiv %1 kann nicht verwendet werden: %2.
Es kann auch nicht beiseitegelegt werden (%3), daher warten die Datensätze dieser Sitzung im Speicher und gehen verloren, wenn das Programm endet. Informieren Sie den Laboradministrator.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The results archive %1 was damaged (%2).
It is kept as %3, and a new archive was begun in its place. Tell the lab administrator.</source>
        <translation>Das Ergebnisarchiv %1 war beschädigt (%2).
Es wird als %3 aufbewahrt, und an seiner Stelle wurde ein neues Archiv begonnen. Informieren Sie den Laboradministrator.</translation>
    </message>
</context>
<context>
    <name>varnoket::Calibrator</name>
    <message>
        <location filename="../src/shell/calibrator.cpp" line="+18"/>
        <source>Insert occluder into cell holder, and then set 0%T by pressing 0%T button</source>
        <translation>Blende in den Küvettenhalter setzen und dann 0%T mit der Taste 0%T einstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adjust 0A failed,please try again</source>
        <translation>0A-Abgleich fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adjust 0T failed, please try again</source>
        <translation>0T-Abgleich fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sucessful!<byte value="xd"/>
%1</source>
        <extracomment>%1 is the next instruction: put the occluder in and set 0%T</extracomment>
        <translation>Erfolgreich!<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successful!<byte value="xd"/>
Please insert the reference-sample, and press the 0A button</source>
        <translation>Erfolgreich!<byte value="xd"/>
Bitte die Referenzprobe einsetzen und die Taste 0A drücken</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Wrong</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Test</source>
        <translation>Messen</translation>
    </message>
</context>
<context>
    <name>varnoket::EntryField</name>
    <message>
        <location filename="../src/common/entryfield.cpp" line="+84"/>
        <source>Only digits can be entered here.</source>
        <translation>Hier können nur Ziffern eingegeben werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only digits and one decimal point can be entered here.</source>
        <translation>Hier können nur Ziffern und ein Dezimalpunkt eingegeben werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only digits, minus signs and one decimal point can be entered here.</source>
        <translation>Hier können nur Ziffern, Minuszeichen und ein Dezimalpunkt eingegeben werden.</translation>
    </message>
</context>
<context>
    <name>varnoket::Form11</name>
    <message>
        <location filename="../src/curve/plotview.cpp" line="+54"/>
        <source>Calibration plot</source>
        <translation>Diagramm der Kalibrierkurve</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
</context>
<context>
    <name>varnoket::Form14</name>
    <message>
        <location filename="../src/kinetics/form14.cpp" line="+36"/>
        <source>Countdown</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Samples skipped: the program was held up at their time, so no reading of that time exists. The grid&apos;s times show where.</source>
        <translation>Messwerte übersprungen: Das Programm war zu ihrem Zeitpunkt aufgehalten, daher gibt es keinen Messwert dieses Zeitpunkts. Die Zeiten der Tabelle zeigen, wo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存图象</source>
        <comment>tool tip: save image</comment>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print image</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印图象</source>
        <comment>tool tip: print image</comment>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, empty for the whole run</source>
        <translation>%1, leer für die ganze Messung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rate fit from (s)</source>
        <translation>Ratenanpassung von (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rate fit to (s)</source>
        <translation>Ratenanpassung bis (s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kinetic rate</source>
        <translation>Kinetische Rate</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>%1 skipped</source>
        <translation>%1 übersprungen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1: recorded as %2</source>
        <translation>%1: als %2 erfasst</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 left out</source>
        <translation>%1 ausgel.</translation>
    </message>
</context>
<context>
    <name>varnoket::Form21</name>
    <message>
        <location filename="../src/kinetics/form21.cpp" line="+15"/>
        <source>Absorbance against time</source>
        <translation>Extinktion gegen Zeit</translation>
    </message>
</context>
<context>
    <name>varnoket::Form4</name>
    <message>
        <location filename="../src/link/form4.cpp" line="+43"/>
        <source>No Ports for using,please check and try later...</source>
        <translation>Keine Schnittstelle verfügbar, bitte prüfen und später erneut versuchen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>varnoket::Form9</name>
    <message>
        <location filename="../src/curve/plotview.cpp" line="-24"/>
        <source>  Linear     thru zero</source>
        <translation>  Linear     durch Null</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear  square</source>
        <translation>Linear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second  Order</source>
        <translation>Zweite  Ordnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmented</source>
        <translation>Segmentiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope Intercept</source>
        <translation>Steigung Abschnitt</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Return/ Test</source>
        <translation>Zurück/ Messen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存图象</source>
        <comment>tool tip: save image</comment>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print image</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印图象</source>
        <comment>tool tip: print image</comment>
        <translation>Bild drucken</translation>
    </message>
</context>
<context>
    <name>varnoket::HelpWindow</name>
    <message>
        <location filename="../src/help/guide.cpp" line="+36"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location filename="../src/help/helpwindow.cpp" line="+112"/>
        <source>Varnoket: Operator&apos;s guide</source>
        <translation>Varnoket: Bedienungsanleitung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words to find (Ctrl+F)</source>
        <translation>Zu suchende Wörter (Strg+F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+228"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location line="-226"/>
        <source>Guide page</source>
        <translation>Seite der Anleitung</translation>
    </message>
    <message>
        <location line="+57"/>
        <source># The operator&apos;s guide is not installed

It belongs in `/usr/share/doc/varnoket/guide/`, or in `docs/guide/` of the program&apos;s build. Ask the lab administrator to install the `varnoket` package again.</source>
        <translation># Die Bedienungsanleitung ist nicht installiert

Sie gehört nach `/usr/share/doc/varnoket/guide/` oder nach `docs/guide/` im Build des Programms. Bitten Sie den Laboradministrator, das Paket `varnoket` erneut zu installieren.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Varnoket: Operator&apos;s guide: %1</source>
        <translation>Varnoket: Bedienungsanleitung: %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Pages with the words searched for, %1 found</source>
        <translation>Seiten mit den gesuchten Wörtern, %1 gefunden</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryModel</name>
    <message>
        <location filename="../src/history/historymodel.cpp" line="+11"/>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>result set</source>
        <translation>Ergebnissatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time scan run</source>
        <translation>Kinetikmessung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>signing refused</source>
        <translation>Signieren abgelehnt</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signed</source>
        <translation>Signiert</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryWindow</name>
    <message>
        <location filename="../src/history/historywindow.cpp" line="+40"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+9"/>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not signed</source>
        <translation>Nicht signiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reviewed</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time: %1 (UTC %2)</source>
        <translation>Zeit: %1 (UTC %2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Dates from</source>
        <translation>&amp;Datum von</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dates from</source>
        <translation>Datum von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First date</source>
        <translation>Erstes Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last date</source>
        <translation>Letztes Datum</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any part of a record</source>
        <translation>ein beliebiger Teil eines Datensatzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed</source>
        <translation>Signiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear filters</source>
        <translation>Fi&amp;lter löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear filters</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Mode:</source>
        <translation>&amp;Modus:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Operator:</source>
        <translation>&amp;Bediener:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sam&amp;ple:</source>
        <translation>&amp;Probe:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;ation:</source>
        <translation>St&amp;ation:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;igned:</source>
        <translation>S&amp;igniert:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Record details</source>
        <translation>Details des Datensatzes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+200"/>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>&amp;Reopen</source>
        <translation>&amp;Wieder öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reopen</source>
        <translation>Wieder öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Si&amp;gn...</source>
        <translation>Si&amp;gnieren...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sign</source>
        <translation>Signieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign the selected record&apos;s result set with your own account</source>
        <translation>Den Ergebnissatz des ausgewählten Datensatzes mit Ihrem eigenen Konto signieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the results of the selected record&apos;s result set back into their window</source>
        <translation>Die Ergebnisse des Ergebnissatzes des ausgewählten Datensatzes in ihr Fenster zurückholen</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No records yet: the archive %1 is not there.</source>
        <translation>Noch keine Datensätze: Das Archiv %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The archive cannot be read: %1</source>
        <translation>Das Archiv kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No record matches.</source>
        <translation>Kein Datensatz passt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every station&apos;s records, on the lab&apos;s server %1.</source>
        <translation>Die Datensätze aller Stationen, auf dem Server des Labors %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lab&apos;s server was not reached: %1. Shown: this PC&apos;s archive only.</source>
        <translation>Der Server des Labors wurde nicht erreicht: %1. Angezeigt: nur das Archiv dieses PCs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This PC&apos;s records waiting for the server: %1 (%2).</source>
        <translation>Datensätze dieses PCs, die auf den Server warten: %1 (%2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 listed%3</source>
        <translation>%1 %2 aufgelistet%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+94"/>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+94"/>
        <source>records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>, more below</source>
        <translation>, weitere darunter</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Results of %1, sample &quot;%2&quot;, operator &quot;%3&quot;, %4 (result set %5)</source>
        <translation>Ergebnisse von %1, Probe &quot;%2&quot;, Bediener &quot;%3&quot;, %4 (Ergebnissatz %5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no mode</source>
        <translation>kein Modus</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No record matches the filters: there is nothing to export.</source>
        <translation>Kein Datensatz passt zu den Filtern: Es gibt nichts zu exportieren.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting…</source>
        <translation>Exportiere…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The records could not be exported to %1:
%2</source>
        <translation>Die Datensätze konnten nicht exportiert werden nach %1:
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2 exported to %3</source>
        <translation>%1 %2 exportiert nach %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reading the result set…</source>
        <translation>Ergebnissatz wird gelesen…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These results cannot be reopened: %1.</source>
        <translation>Diese Ergebnisse lassen sich nicht wieder öffnen: %1.</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryWorker</name>
    <message>
        <location filename="../src/history/historyreader.cpp" line="+169"/>
        <source>the archive has not been read</source>
        <translation>das Archiv wurde nicht gelesen</translation>
    </message>
</context>
<context>
    <name>varnoket::MainPanel</name>
    <message>
        <location filename="../src/common/mainpanel.cpp" line="+118"/>
        <source>Test</source>
        <translation>Messung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Operator:</source>
        <translation>Bediener:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample:</source>
        <translation>Probe:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test WL.:</source>
        <translation>Mess-WL.:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TestMode:</source>
        <translation>Messart:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C. Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="+148"/>
        <location filename="../src/photometric/frmabsfm1.cpp" line="+109"/>
        <source>C./Std.:</source>
        <translation>C./Std.:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="+1"/>
        <location filename="../src/photometric/frmabsfm1.cpp" line="+1"/>
        <source>F./Std.:</source>
        <translation>F./Std.:</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>WL.</source>
        <translation>WL.</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Abs.</source>
        <translation>Ext.</translation>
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
        <translation>Konz.</translation>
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
        <translation>&amp;Anw.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/curve/frmconcfm2.cpp" line="+174"/>
        <source>Intercept:</source>
        <translation>Abschnitt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope:</source>
        <translation>Steigung:</translation>
    </message>
</context>
<context>
    <name>varnoket::MeasurementWindow</name>
    <message>
        <location filename="../src/photometric/measurementwindow.cpp" line="+33"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save data or not?</source>
        <translation>Daten speichern?</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+23"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The results could not be saved:
%1

They are still here; choose another folder or free some space and save again.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden:
%1

Sie sind noch hier; einen anderen Ordner wählen oder Platz schaffen und erneut speichern.</translation>
    </message>
    <message>
        <location filename="../src/photometric/measurementwindow.h" line="+139"/>
        <source>Data Files (*.tst)</source>
        <translation>Datendateien (*.tst)</translation>
    </message>
</context>
<context>
    <name>varnoket::ReplicateStatsLine</name>
    <message>
        <location filename="../src/common/replicatestatsline.cpp" line="+17"/>
        <source>Replicate statistics</source>
        <translation>Statistik der Wiederholmessungen</translation>
    </message>
</context>
<context>
    <name>varnoket::ResultGridModel</name>
    <message>
        <location filename="../src/common/resultgrid.cpp" line="+68"/>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abs.</source>
        <translation>Ext.</translation>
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
        <translation>Konz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conc</source>
        <translation>Konz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sec.</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below range</source>
        <translation>unter Bereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above range</source>
        <translation>über Bereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below Low</source>
        <translation>unter Min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above High</source>
        <translation>über Max</translation>
    </message>
</context>
<context>
    <name>varnoket::SerialLink</name>
    <message>
        <location filename="../src/link/seriallink.cpp" line="+85"/>
        <source>%1 does not exist. Check the cable and the USB adapter, then try again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>%1 existiert nicht. Kabel und USB-Adapter prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is in use by another program. Close that program, then try again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>%1 wird von einem anderen Programm verwendet. Dieses Programm schließen und erneut versuchen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 may not be used by your user. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>%1 darf von Ihrem Benutzer nicht verwendet werden. Fügen Sie Ihren Benutzer der Gruppe dialout hinzu (sudo usermod -aG dialout $USER) und melden Sie sich neu an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be opened: %2.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0); %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port %1 (%2)</source>
        <translation>Schnittstelle %1 (%2)</translation>
    </message>
</context>
<context>
    <name>varnoket::SimulatorPanel</name>
    <message>
        <location filename="../src/app/simulatorpanel.cpp" line="+19"/>
        <source>Simulated instrument</source>
        <translation>Simuliertes Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the cell holder:</source>
        <translation>Im Küvettenhalter:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occluder (for 0%T)</source>
        <translation>Blende (für 0%T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference (for 0A / 100%T)</source>
        <translation>Referenz (für 0A / 100%T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample of absorbance</source>
        <translation>Probe mit Extinktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reacting sample, starting at</source>
        <translation>Reagierende Probe, Start bei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sample absorbance</source>
        <translation>Extinktion der Probe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting absorbance</source>
        <translation>Anfangsextinktion</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change per minute</source>
        <translation>Änderung pro Minute</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> counts</source>
        <translation> Zählwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Detector noise:</source>
        <translation>Detektorrauschen:</translation>
    </message>
</context>
<context>
    <name>varnoket::Startup</name>
    <message>
        <location filename="../src/shell/startup.cpp" line="+103"/>
        <source>Insert occluder into cell holder, and then set 0%T by pressing 0%T button</source>
        <translation>Blende in den Küvettenhalter setzen und dann 0%T mit der Taste 0%T einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The program did not end properly last time, and the results it had not saved could not be read (%1).
The file is kept as %2.</source>
        <translation>Das Programm wurde letztes Mal nicht ordnungsgemäß beendet, und die nicht gespeicherten Ergebnisse konnten nicht gelesen werden (%1).
Die Datei wird aufbewahrt als %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The program did not end properly last time: %1 of &quot;%2&quot; %3 not saved.

Restore them? Yes puts them back in their window, ready to be saved; No deletes them.</source>
        <comment>%1 is &quot;1 result&quot; or &quot;n results&quot;, %2 the mode, %3 &quot;was&quot; or &quot;were&quot;</comment>
        <translation>Das Programm wurde letztes Mal nicht ordnungsgemäß beendet: %1 von &quot;%2&quot; %3 nicht gespeichert.

Wiederherstellen? Ja bringt sie in ihr Fenster zurück, bereit zum Speichern; Nein löscht sie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 result</source>
        <translation>1 Ergebnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 results</source>
        <translation>%1 Ergebnisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>was</source>
        <comment>1 result was not saved</comment>
        <translation>wurde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>were</source>
        <comment>n results were not saved</comment>
        <translation>wurden</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The restored results cannot be kept safe in case the program or the PC stops:
%1

Save them soon.</source>
        <translation>Die wiederhergestellten Ergebnisse können nicht gesichert werden, falls das Programm oder der PC anhält:
%1

Speichern Sie sie bald.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>varnoket::WavelengthGroup</name>
    <message>
        <location filename="../src/photometric/wavelengthgroup.cpp" line="+22"/>
        <location line="+5"/>
        <source>WL Setup:</source>
        <translation>WL wählen:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Invalid Wavelength</source>
        <translation>Ungültige Wellenlänge</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <location line="+2"/>
        <source>Wrong</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Are you kidding me?</source>
        <translation>Soll das ein Witz sein?</translation>
    </message>
</context>
<context>
    <name>varnoket::frmAbsfm1</name>
    <message>
        <location filename="../src/photometric/frmabsfm1.cpp" line="-84"/>
        <source>WL. range 350~1000nm</source>
        <translation>WL-Bereich 350~1000nm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TestMode:</source>
        <translation>Messart:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+9"/>
        <location line="+169"/>
        <source>C./Std.</source>
        <translation>C./Std.</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+11"/>
        <source>F./Std.</source>
        <translation>F./Std.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Abs.</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trans.</source>
        <translation>Trans.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+222"/>
        <source>Test</source>
        <translation>Messen</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Invalid data</source>
        <translation>Ungültige Daten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Parameter</source>
        <translation>Ungültiger Parameter</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>Please input whole parameter</source>
        <translation>Bitte alle Parameter eingeben</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please insert the right samples</source>
        <translation>Bitte die richtigen Proben einsetzen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ready to Test</source>
        <translation>Bereit zur Messung</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Data Files(*.tst)</source>
        <translation>Datendateien(*.tst)</translation>
    </message>
</context>
<context>
    <name>varnoket::frmAppSetup</name>
    <message>
        <location filename="../src/shell/frmappsetup.cpp" line="+21"/>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>varnoket::frmConcfm2</name>
    <message>
        <location filename="../src/curve/frmconcfm2.cpp" line="-122"/>
        <source>WL. range 325~1000nm</source>
        <translation>WL-Bereich 325~1000nm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sample Count:</source>
        <translation>Anzahl Std.:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sample Count</source>
        <translation>Anzahl der Standards</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C. Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameter Setup:</source>
        <translation>Parameter einstellen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+10"/>
        <source>Conc.</source>
        <translation>Konz.</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+2"/>
        <location line="+13"/>
        <source>Abs.</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Standard %1</source>
        <translation>Standard %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Draw/Exchange</source>
        <translation>Zeichnen/Wechseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample ID:</source>
        <translation>Proben-ID:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test</source>
        <translation>Messen</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>Slope and intercept typed: not fitted to the standards</source>
        <translation>Steigung und Abschnitt eingegeben: nicht an die Standards angepasst</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+98"/>
        <source>Caculation Failed!</source>
        <translation>Berechnung fehlgeschlagen!</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+98"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+30"/>
        <source>Invalid data</source>
        <translation>Ungültige Daten</translation>
    </message>
</context>
<context>
    <name>varnoket::frmKSetup</name>
    <message>
        <location filename="../src/curve/frmksetup.cpp" line="+21"/>
        <source>Slope/Intercept</source>
        <translation>Steigung/Abschnitt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Slope(K):</source>
        <translation>Steigung(K):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inter.(B):</source>
        <translation>Abschn.(B):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intercept range -0.5~2.5</source>
        <translation>Abschnitt-Bereich -0.5~2.5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>varnoket::frmStart</name>
    <message>
        <location filename="../src/shell/frmstart.cpp" line="+28"/>
        <source>Visible spectrophotometer, 325 - 1000 nm
Control and data program</source>
        <translation>VIS-Spektralphotometer, 325 - 1000 nm
Steuer- und Datenprogramm</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>varnoket::frmTimefm5</name>
    <message>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="-108"/>
        <source>WL. range 325~1000nm</source>
        <translation>WL-Bereich 325~1000nm</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hour</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minute</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>TestTime:</source>
        <translation>Messdauer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DelayTime</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C. Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Coordinates:</source>
        <translation>Koordinaten:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Max</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+47"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>over %1 to %2 s</source>
        <translation>über %1 bis %2 s</translation>
    </message>
</context>
<context>
    <name>varnoket::mdiform1</name>
    <message>
        <location filename="../src/shell/mdiform1.cpp" line="+49"/>
        <source>A &quot;%1&quot; record of %2 bytes was too large to keep in the archive. The archive keeps its size and fingerprint instead; your results are unchanged.</source>
        <translation>Ein Datensatz „%1“ von %2 Bytes war zu groß für das Archiv. Das Archiv bewahrt stattdessen seine Größe und seinen Fingerabdruck auf; Ihre Ergebnisse sind unverändert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+288"/>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <location line="-257"/>
        <source>Si&amp;gn...</source>
        <translation>Si&amp;gnieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign the saved results on screen with your own account (Alt+G)</source>
        <translation>Die gespeicherten Ergebnisse am Bildschirm mit Ihrem eigenen Konto signieren (Alt+G)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every result and action kept in the archive (Alt+H, Ctrl+H)</source>
        <translation>Jedes Ergebnis und jede Aktion, im Archiv festgehalten (Alt+V, Strg+H)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The instrument is no longer connected.
Readings have stopped. Your results are kept. Check the cable and reconnect the instrument, then calibrate again (0%T, then 0A / 100%T): readings resume.</source>
        <translation>Das Gerät ist nicht mehr verbunden.
Die Messwerte sind angehalten. Ihre Ergebnisse bleiben erhalten. Kabel prüfen und das Gerät wieder anschließen, dann erneut kalibrieren (0%T, dann 0A / 100%T): Die Messwerte kommen wieder.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Results can be reopened when a file can be opened: after both calibrations, and not during a calibration or a time-scan run.</source>
        <translation>Ergebnisse lassen sich wieder öffnen, wenn sich eine Datei öffnen lässt: nach beiden Kalibrierungen und nicht während einer Kalibrierung oder einer Kinetikmessung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Results of %1, sample &quot;%2&quot;, operator &quot;%3&quot; (result set %4)</source>
        <translation>Ergebnisse von %1, Probe &quot;%2&quot;, Bediener &quot;%3&quot; (Ergebnissatz %4)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Wavelength changed: set 0A/100%T again</source>
        <translation>WL geändert: 0A/100%T neu einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference was taken at %1 nm; readings at another wavelength are not absorbances against it.</source>
        <translation>Die Referenz wurde bei %1 nm aufgenommen; Messwerte bei einer anderen Wellenlänge sind keine Extinktionen gegen sie.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The archive cannot be written at the moment:
%1

Records waiting to be written: %2. They are lost if the program ends now.

End anyway?</source>
        <translation>Das Archiv kann im Moment nicht geschrieben werden:
%1

Datensätze, die auf das Schreiben warten: %2. Sie gehen verloren, wenn das Programm jetzt endet.

Trotzdem beenden?</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+18"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Unsaved results cannot be kept safe in case the program or the PC stops:
%1

Your results are still here. Save them soon.</source>
        <translation>Nicht gespeicherte Ergebnisse können nicht gesichert werden, falls das Programm oder der PC anhält:
%1

Ihre Ergebnisse sind noch hier. Speichern Sie sie bald.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>varnoket::sign::SignDialog</name>
    <message>
        <location filename="../src/sign/signdialog.cpp" line="+19"/>
        <source>Sign results</source>
        <translation>Ergebnisse signieren</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Sign</source>
        <translation>&amp;Signieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Meaning:</source>
        <translation>&amp;Bedeutung:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Account:</source>
        <translation>&amp;Konto:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;omment:</source>
        <translation>K&amp;ommentar:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Type the signer&apos;s account and password.</source>
        <translation>Konto und Passwort des Unterzeichners eingeben.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Checking the password…</source>
        <translation>Passwort wird geprüft…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>varnoket::sign::SigningService</name>
    <message>
        <location filename="../src/sign/signingservice.cpp" line="+56"/>
        <source>A signing is in progress already.</source>
        <translation>Eine Signierung läuft bereits.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The lab&apos;s server was not reached, so these results cannot be read: nothing was signed (%1).</source>
        <translation>Der Server des Labors wurde nicht erreicht, daher lassen sich diese Ergebnisse nicht lesen: Nichts wurde signiert (%1).</translation>
    </message>
</context>
</TS>
