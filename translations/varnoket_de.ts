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
        <location filename="../src/shell/testreport.cpp" line="+164"/>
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
        <location filename="../src/curve/plotview.cpp" line="+42"/>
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
        <location filename="../src/curve/plotview.cpp" line="+29"/>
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
        <location line="+1"/>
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
    <name>varnoket::MainPanel</name>
    <message>
        <location filename="../src/common/mainpanel.cpp" line="+106"/>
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
        <location line="+9"/>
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
        <location line="+99"/>
        <source>Caculation Failed!</source>
        <translation>Berechnung fehlgeschlagen!</translation>
    </message>
    <message>
        <location line="-99"/>
        <location line="+99"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-98"/>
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
        <location filename="../src/shell/mdiform1.cpp" line="+48"/>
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
        <location line="-256"/>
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
        <location line="+28"/>
        <source>Wavelength changed: set 0A/100%T again</source>
        <translation>WL geändert: 0A/100%T neu einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference was taken at %1 nm; readings at another wavelength are not absorbances against it.</source>
        <translation>Die Referenz wurde bei %1 nm aufgenommen; Messwerte bei einer anderen Wellenlänge sind keine Extinktionen gegen sie.</translation>
    </message>
    <message>
        <location line="+14"/>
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
</TS>
