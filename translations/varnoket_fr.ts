<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Analysis</name>
    <message>
        <location filename="../src/common/analysis.cpp" line="+93"/>
        <source>%1 (%2): n = %3</source>
        <translation>%1 (%2) : n = %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected rows</source>
        <translation>lignes sélectionnées</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>all rows</source>
        <translation>toutes les lignes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   mean = %1   SD = %2   CV = %3</source>
        <translation>   moyenne = %1   SD = %2   CV = %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   (%1 not a number, left out)</source>
        <translation>   (non numériques exclus : %1)</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>r² = %1   range %2   back-calc.: %3</source>
        <translation>r² = %1   plage %2   recalc. : %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>r² of the back-calculated standards = %1</source>
        <translation>r² des étalons recalculés = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1 of %2 standards)</source>
        <translation> (%1 étalons sur %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working range: A %1</source>
        <translation>Plage de travail : A %1</translation>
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
        <translation>COURBE	%1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>LINEAR THRU ZERO</source>
        <translation>LINÉAIRE PAR 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LINEAR SQUARES</source>
        <translation>LINÉAIRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SECOND ORDER</source>
        <translation>SECOND ORDRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SEGMENTED</source>
        <translation>SEGMENTÉE</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Corr.coef =%1</source>
        <translation>Coef.corr =%1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>SLOPE INTER</source>
        <translation>PENTE ORD</translation>
    </message>
</context>
<context>
    <name>ModeText</name>
    <message>
        <location filename="../src/common/mode.cpp" line="+27"/>
        <source>Std. Curve</source>
        <translation>Courbe étal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time VS Abs.</source>
        <translation>Abs. / temps</translation>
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
        <translation>Échec de l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Data Files (*.tst)</source>
        <translation> Fichiers de données (*.tst)</translation>
    </message>
</context>
<context>
    <name>PlotImage</name>
    <message>
        <location filename="../src/photometric/plotimage.cpp" line="+28"/>
        <source> Image Files (*.bmp)</source>
        <translation> Fichiers image (*.bmp)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Image Files (*.bmp)</source>
        <translation>Fichiers image (*.bmp)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: the image could not be encoded</source>
        <translation>%1 : l&apos;image n&apos;a pas pu être encodée</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+10"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The image could not be saved:
%1

Choose another folder or free some space and save again.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée :
%1

Choisissez un autre dossier ou libérez de la place et enregistrez de nouveau.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No image for save</source>
        <translation>Aucune image à enregistrer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>image</source>
        <comment>what could not be printed</comment>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Varnoket plot</source>
        <translation>Graphique Varnoket</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>PrintCopies</name>
    <message>
        <location filename="../src/common/printcopies.cpp" line="+70"/>
        <source>The %1 could not be printed to the file
%2

Check that its folder exists and may be written to, then print again.</source>
        <translation>Impossible d&apos;imprimer %1 dans le fichier
%2

Vérifiez que son dossier existe et est accessible en écriture, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 could not be printed on the printer &quot;%2&quot;.

Check the printer, then print again.</source>
        <translation>Impossible d&apos;imprimer %1 sur l&apos;imprimante &quot;%2&quot;.

Vérifiez l&apos;imprimante, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printing was cancelled: the %1 was not printed to the file
%2</source>
        <translation>Impression annulée : %1 n&apos;a pas été imprimé dans le fichier
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printing was cancelled: the %1 was not printed.</source>
        <translation>Impression annulée : %1 n&apos;a pas été imprimé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing was cancelled after %1 of %2 pages: the %3 is not complete.

The pages printed before the cancel still go to the printer &quot;%4&quot;.</source>
        <translation>Impression annulée après %1 pages sur %2 : %3 est incomplet.

Les pages imprimées avant l&apos;annulation partent quand même vers l&apos;imprimante &quot;%4&quot;.</translation>
    </message>
</context>
<context>
    <name>RunCheck</name>
    <message>
        <location filename="../src/kinetics/runcheck.cpp" line="+37"/>
        <source>the Abs. range -0.1 ~ 2.5</source>
        <translation>la plage Abs. -0.1 ~ 2.5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please input test time</source>
        <translation>Veuillez saisir la durée de mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please input interval</source>
        <translation>Veuillez saisir l&apos;intervalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please input delay time</source>
        <translation>Veuillez saisir le délai</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid coordinates</source>
        <translation>Coordonnées non valides</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you kidding me?</source>
        <translation>Vous plaisantez ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Parameter</source>
        <translation>Paramètre non valide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Axis value invalid</source>
        <translation>Valeur d&apos;axe non valide</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A run can take at most %1 samples.
Make the interval longer or the test time shorter.</source>
        <translation>Une mesure peut compter au plus %1 lectures.
Allongez l&apos;intervalle ou raccourcissez la durée de mesure.</translation>
    </message>
</context>
<context>
    <name>StandardsCheck</name>
    <message>
        <location filename="../src/curve/standardscheck.cpp" line="+24"/>
        <source>Wrong</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please insert different samples</source>
        <translation>Veuillez insérer des échantillons différents</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abs. range 0~2.5A</source>
        <translation>Plage Abs. 0~2.5A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conc. range 1~1999</source>
        <translation>Plage Conc. 1~1999</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invalid Conc. parameter </source>
        <translation>Paramètre Conc. non valide </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abs. valid range 0~2.5A</source>
        <translation>Plage Abs. valide 0~2.5A</translation>
    </message>
</context>
<context>
    <name>TestReport</name>
    <message>
        <location filename="../src/shell/reportlayout.cpp" line="+78"/>
        <source>TEST REPORT</source>
        <translation>RAPPORT D&apos;ESSAI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator: %1</source>
        <translation>Opérateur : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample: %1</source>
        <translation>Échantillon : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test WL.: %1</source>
        <translation>λ essai : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TestMode: %1</source>
        <translation>Mode : %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Intercept: %1</source>
        <translation>Ordonnée : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope: %1</source>
        <translation>Pente : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>C. Unit: %1</source>
        <translation>Unité C : %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>C./Std.: %1</source>
        <translation>C./Étal. : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F./Std.: %1</source>
        <translation>F./Étal. : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Date: %1</source>
        <translation>Date d&apos;essai : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Time: %1</source>
        <translation>Heure d&apos;essai : %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Electronic signatures</source>
        <translation>Signatures électroniques</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comment: %1</source>
        <translation>Commentaire : %1</translation>
    </message>
    <message>
        <location line="+198"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location filename="../src/shell/testreport.cpp" line="+164"/>
        <location line="+40"/>
        <location line="+19"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Laying out the report…</source>
        <translation>Mise en page du rapport…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>report</source>
        <comment>what was not printed: &quot;the report was not printed&quot;</comment>
        <translation>le rapport</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printing the report: %1 pages…</source>
        <translation>Impression du rapport : %1 pages…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No data for print</source>
        <translation>Aucune donnée à imprimer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print image or not?</source>
        <translation>Imprimer l&apos;image ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Varnoket test report</source>
        <translation>Rapport d&apos;essai Varnoket</translation>
    </message>
</context>
<context>
    <name>TimePlotText</name>
    <message>
        <location filename="../src/kinetics/timeplot.cpp" line="+138"/>
        <source>ABSORBANCE vs TIME</source>
        <translation>ABSORBANCE / TEMPS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sec.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abs</source>
        <translation>Abs</translation>
    </message>
</context>
<context>
    <name>varnoket::Calibrator</name>
    <message>
        <location filename="../src/shell/calibrator.cpp" line="+18"/>
        <source>Insert occluder into cell holder, and then set 0%T by pressing 0%T button</source>
        <translation>Placez l&apos;obturateur dans le porte-cuve, puis réglez 0%T avec le bouton 0%T</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adjust 0A failed,please try again</source>
        <translation>Échec du réglage 0A, veuillez réessayer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adjust 0T failed, please try again</source>
        <translation>Échec du réglage 0T, veuillez réessayer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sucessful!<byte value="xd"/>
%1</source>
        <extracomment>%1 is the next instruction: put the occluder in and set 0%T</extracomment>
        <translation>Réussi !<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successful!<byte value="xd"/>
Please insert the reference-sample, and press the 0A button</source>
        <translation>Réussi !<byte value="xd"/>
Placez la référence, puis appuyez sur le bouton 0A</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Wrong</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Test</source>
        <translation>Mesure</translation>
    </message>
</context>
<context>
    <name>varnoket::EntryField</name>
    <message>
        <location filename="../src/common/entryfield.cpp" line="+84"/>
        <source>Only digits can be entered here.</source>
        <translation>Seuls des chiffres peuvent être saisis ici.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only digits and one decimal point can be entered here.</source>
        <translation>Seuls des chiffres et un point décimal peuvent être saisis ici.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only digits, minus signs and one decimal point can be entered here.</source>
        <translation>Seuls des chiffres, des signes moins et un point décimal peuvent être saisis ici.</translation>
    </message>
</context>
<context>
    <name>varnoket::Form11</name>
    <message>
        <location filename="../src/curve/plotview.cpp" line="+42"/>
        <source>Calibration plot</source>
        <translation>Graphique d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
</context>
<context>
    <name>varnoket::Form14</name>
    <message>
        <location filename="../src/kinetics/form14.cpp" line="+36"/>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Samples skipped: the program was held up at their time, so no reading of that time exists. The grid&apos;s times show where.</source>
        <translation>Lectures manquées : le programme était bloqué à leur instant, aucune lecture n&apos;existe donc pour ces instants. Les temps de la grille montrent où.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存图象</source>
        <comment>tool tip: save image</comment>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print image</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印图象</source>
        <comment>tool tip: print image</comment>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, empty for the whole run</source>
        <translation>%1, vide pour toute la mesure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rate fit from (s)</source>
        <translation>Calcul de la vitesse à partir de (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rate fit to (s)</source>
        <translation>Calcul de la vitesse jusqu&apos;à (s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kinetic rate</source>
        <translation>Vitesse de réaction</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>%1 skipped</source>
        <translation>Manquées : %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1: recorded as %2</source>
        <translation>%1 : enregistré à %2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 left out</source>
        <translation>Exclues : %1</translation>
    </message>
</context>
<context>
    <name>varnoket::Form21</name>
    <message>
        <location filename="../src/kinetics/form21.cpp" line="+15"/>
        <source>Absorbance against time</source>
        <translation>Absorbance en fonction du temps</translation>
    </message>
</context>
<context>
    <name>varnoket::Form4</name>
    <message>
        <location filename="../src/link/form4.cpp" line="+43"/>
        <source>No Ports for using,please check and try later...</source>
        <translation>Aucun port utilisable, vérifiez et réessayez plus tard...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>varnoket::Form9</name>
    <message>
        <location filename="../src/curve/plotview.cpp" line="+29"/>
        <source>  Linear     thru zero</source>
        <translation>  Linéaire     par 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear  square</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second  Order</source>
        <translation>Second  ordre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmented</source>
        <translation>Segmentée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope Intercept</source>
        <translation>Pente Ordonnée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return/ Test</source>
        <translation>Retour/ Mesure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存图象</source>
        <comment>tool tip: save image</comment>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print image</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印图象</source>
        <comment>tool tip: print image</comment>
        <translation>Imprimer l&apos;image</translation>
    </message>
</context>
<context>
    <name>varnoket::MainPanel</name>
    <message>
        <location filename="../src/common/mainpanel.cpp" line="+106"/>
        <source>Test</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Operator:</source>
        <translation>Opér. :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time:</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample:</source>
        <translation>Échant. :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File:</source>
        <translation>Fich. :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test WL.:</source>
        <translation>λ essai :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TestMode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C. Unit:</source>
        <translation>Unité C :</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="+148"/>
        <location filename="../src/photometric/frmabsfm1.cpp" line="+109"/>
        <source>C./Std.:</source>
        <translation>C./Étal. :</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="+1"/>
        <location filename="../src/photometric/frmabsfm1.cpp" line="+1"/>
        <source>F./Std.:</source>
        <translation>F./Étal. :</translation>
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
        <translation>&amp;Appl.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/curve/frmconcfm2.cpp" line="+174"/>
        <source>Intercept:</source>
        <translation>Ord. :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slope:</source>
        <translation>Pente :</translation>
    </message>
</context>
<context>
    <name>varnoket::MeasurementWindow</name>
    <message>
        <location filename="../src/photometric/measurementwindow.cpp" line="+33"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save data or not?</source>
        <translation>Enregistrer les données ?</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+23"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The results could not be saved:
%1

They are still here; choose another folder or free some space and save again.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés :
%1

Ils sont toujours là ; choisissez un autre dossier ou libérez de la place et enregistrez de nouveau.</translation>
    </message>
    <message>
        <location filename="../src/photometric/measurementwindow.h" line="+139"/>
        <source>Data Files (*.tst)</source>
        <translation>Fichiers de données (*.tst)</translation>
    </message>
</context>
<context>
    <name>varnoket::ReplicateStatsLine</name>
    <message>
        <location filename="../src/common/replicatestatsline.cpp" line="+17"/>
        <source>Replicate statistics</source>
        <translation>Statistiques des réplicats</translation>
    </message>
</context>
<context>
    <name>varnoket::ResultGridModel</name>
    <message>
        <location filename="../src/common/resultgrid.cpp" line="+68"/>
        <source>No.</source>
        <translation>N°</translation>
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
        <translation>Sec.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below range</source>
        <translation>au-dessous de la plage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above range</source>
        <translation>au-dessus de la plage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below Low</source>
        <translation>au-dessous de Bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above High</source>
        <translation>au-dessus de Haut</translation>
    </message>
</context>
<context>
    <name>varnoket::SerialLink</name>
    <message>
        <location filename="../src/link/seriallink.cpp" line="+85"/>
        <source>%1 does not exist. Check the cable and the USB adapter, then try again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>%1 n&apos;existe pas. Vérifiez le câble et l&apos;adaptateur USB, puis réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is in use by another program. Close that program, then try again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>%1 est utilisé par un autre programme. Fermez ce programme, puis réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 may not be used by your user. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0)</extracomment>
        <translation>%1 n&apos;est pas autorisé pour votre utilisateur. Ajoutez votre utilisateur au groupe dialout (sudo usermod -aG dialout $USER), puis reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be opened: %2.</source>
        <extracomment>%1 is the port, as in: Port 1 (/dev/ttyS0); %2 the system&apos;s reason</extracomment>
        <translation>%1 ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port %1 (%2)</source>
        <translation>Le port %1 (%2)</translation>
    </message>
</context>
<context>
    <name>varnoket::SimulatorPanel</name>
    <message>
        <location filename="../src/app/simulatorpanel.cpp" line="+19"/>
        <source>Simulated instrument</source>
        <translation>Instrument simulé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the cell holder:</source>
        <translation>Dans le porte-cuve :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occluder (for 0%T)</source>
        <translation>Obturateur (pour 0%T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference (for 0A / 100%T)</source>
        <translation>Référence (pour 0A / 100%T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample of absorbance</source>
        <translation>Échantillon d&apos;absorbance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reacting sample, starting at</source>
        <translation>Échantillon réactif, départ à</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sample absorbance</source>
        <translation>Absorbance de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting absorbance</source>
        <translation>Absorbance de départ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change per minute</source>
        <translation>Variation par minute</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> counts</source>
        <translation> comptages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Detector noise:</source>
        <translation>Bruit du détecteur :</translation>
    </message>
</context>
<context>
    <name>varnoket::Startup</name>
    <message>
        <location filename="../src/shell/startup.cpp" line="+103"/>
        <source>Insert occluder into cell holder, and then set 0%T by pressing 0%T button</source>
        <translation>Placez l&apos;obturateur dans le porte-cuve, puis réglez 0%T avec le bouton 0%T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The program did not end properly last time, and the results it had not saved could not be read (%1).
The file is kept as %2.</source>
        <translation>Le programme ne s&apos;est pas terminé correctement la dernière fois, et les résultats qu&apos;il n&apos;avait pas enregistrés n&apos;ont pas pu être lus (%1).
Le fichier est conservé sous %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The program did not end properly last time: %1 of &quot;%2&quot; %3 not saved.

Restore them? Yes puts them back in their window, ready to be saved; No deletes them.</source>
        <comment>%1 is &quot;1 result&quot; or &quot;n results&quot;, %2 the mode, %3 &quot;was&quot; or &quot;were&quot;</comment>
        <translation>Le programme ne s&apos;est pas terminé correctement la dernière fois : %1 de &quot;%2&quot; %3.

Les restaurer ? Oui les remet dans leur fenêtre, prêts à être enregistrés ; Non les supprime.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 result</source>
        <translation>1 résultat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 results</source>
        <translation>%1 résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>was</source>
        <comment>1 result was not saved</comment>
        <translation>n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>were</source>
        <comment>n results were not saved</comment>
        <translation>n&apos;ont pas été enregistrés</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The restored results cannot be kept safe in case the program or the PC stops:
%1

Save them soon.</source>
        <translation>Les résultats restaurés ne peuvent pas être mis en sécurité si le programme ou le PC s&apos;arrête :
%1

Enregistrez-les rapidement.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>varnoket::WavelengthGroup</name>
    <message>
        <location filename="../src/photometric/wavelengthgroup.cpp" line="+22"/>
        <location line="+5"/>
        <source>WL Setup:</source>
        <translation>Réglage λ :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Wavelength</source>
        <translation>Longueur d&apos;onde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Invalid Wavelength</source>
        <translation>Longueur d&apos;onde non valide</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <location line="+2"/>
        <source>Wrong</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Are you kidding me?</source>
        <translation>Vous plaisantez ?</translation>
    </message>
</context>
<context>
    <name>varnoket::frmAbsfm1</name>
    <message>
        <location filename="../src/photometric/frmabsfm1.cpp" line="-84"/>
        <source>WL. range 350~1000nm</source>
        <translation>Plage λ 350~1000nm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TestMode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+9"/>
        <location line="+169"/>
        <source>C./Std.</source>
        <translation>C./Étal.</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+11"/>
        <source>F./Std.</source>
        <translation>F./Étal.</translation>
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
        <translation>Unité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm</source>
        <translation>Valider</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample ID</source>
        <translation>N° échant.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+222"/>
        <source>Test</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Invalid data</source>
        <translation>Données non valides</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Parameter</source>
        <translation>Paramètre non valide</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>Please input whole parameter</source>
        <translation>Veuillez saisir tous les paramètres</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please insert the right samples</source>
        <translation>Veuillez insérer les bons échantillons</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ready to Test</source>
        <translation>Prêt pour la mesure</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Data Files(*.tst)</source>
        <translation>Fichiers de données(*.tst)</translation>
    </message>
</context>
<context>
    <name>varnoket::frmAppSetup</name>
    <message>
        <location filename="../src/shell/frmappsetup.cpp" line="+21"/>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>varnoket::frmConcfm2</name>
    <message>
        <location filename="../src/curve/frmconcfm2.cpp" line="-122"/>
        <source>WL. range 325~1000nm</source>
        <translation>Plage λ 325~1000nm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sample Count:</source>
        <translation>Nb d&apos;étalons :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sample Count</source>
        <translation>Nombre d&apos;étalons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C. Unit:</source>
        <translation>Unité C :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameter Setup:</source>
        <translation>Réglage des paramètres :</translation>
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
        <translation>Étalon %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Draw/Exchange</source>
        <translation>Tracer/Changer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Réinit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample ID:</source>
        <translation>N° échant. :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>Slope and intercept typed: not fitted to the standards</source>
        <translation>Pente et ordonnée saisies : non ajustées aux étalons</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+99"/>
        <source>Caculation Failed!</source>
        <translation>Échec du calcul !</translation>
    </message>
    <message>
        <location line="-99"/>
        <location line="+99"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+30"/>
        <source>Invalid data</source>
        <translation>Données non valides</translation>
    </message>
</context>
<context>
    <name>varnoket::frmKSetup</name>
    <message>
        <location filename="../src/curve/frmksetup.cpp" line="+21"/>
        <source>Slope/Intercept</source>
        <translation>Pente/Ordonnée</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Slope(K):</source>
        <translation>Pente(K) :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inter.(B):</source>
        <translation>Ord.(B) :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intercept range -0.5~2.5</source>
        <translation>Plage ordonnée -0.5~2.5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>varnoket::frmStart</name>
    <message>
        <location filename="../src/shell/frmstart.cpp" line="+28"/>
        <source>Visible spectrophotometer, 325 - 1000 nm
Control and data program</source>
        <translation>Spectrophotomètre visible, 325 - 1000 nm
Programme de commande et de données</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>varnoket::frmTimefm5</name>
    <message>
        <location filename="../src/kinetics/frmtimefm5.cpp" line="-108"/>
        <source>WL. range 325~1000nm</source>
        <translation>Plage λ 325~1000nm</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>TestTime:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DelayTime</source>
        <translation>Délai</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C. Unit:</source>
        <translation>Unité C :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Coordinates:</source>
        <translation>Coordonnées :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Réinit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+47"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>over %1 to %2 s</source>
        <translation>sur %1 à %2 s</translation>
    </message>
</context>
<context>
    <name>varnoket::mdiform1</name>
    <message>
        <location filename="../src/shell/mdiform1.cpp" line="+48"/>
        <source>A &quot;%1&quot; record of %2 bytes was too large to keep in the archive. The archive keeps its size and fingerprint instead; your results are unchanged.</source>
        <translation>Un enregistrement « %1 » de %2 octets était trop volumineux pour être conservé dans l&apos;archive. L&apos;archive conserve à la place sa taille et son empreinte ; vos résultats sont inchangés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+288"/>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <location line="-256"/>
        <source>Si&amp;gn...</source>
        <translation>Si&amp;gner...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign the saved results on screen with your own account (Alt+G)</source>
        <translation>Signer les résultats enregistrés affichés, avec votre propre compte (Alt+G)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every result and action kept in the archive (Alt+H, Ctrl+H)</source>
        <translation>Chaque résultat et chaque action conservés dans l&apos;archive (Alt+H, Ctrl+H)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The instrument is no longer connected.
Readings have stopped. Your results are kept. Check the cable and reconnect the instrument, then calibrate again (0%T, then 0A / 100%T): readings resume.</source>
        <translation>L&apos;instrument n&apos;est plus connecté.
Les lectures sont arrêtées. Vos résultats sont conservés. Vérifiez le câble et reconnectez l&apos;instrument, puis refaites l&apos;étalonnage (0%T, puis 0A / 100%T) : les lectures reprennent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Results can be reopened when a file can be opened: after both calibrations, and not during a calibration or a time-scan run.</source>
        <translation>Les résultats peuvent être rouverts quand un fichier peut être ouvert : après les deux étalonnages, et ni pendant un étalonnage ni pendant une mesure cinétique.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Results of %1, sample &quot;%2&quot;, operator &quot;%3&quot; (result set %4)</source>
        <translation>Résultats du mode %1, échantillon &quot;%2&quot;, opérateur &quot;%3&quot; (ensemble de résultats %4)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Wavelength changed: set 0A/100%T again</source>
        <translation>Autre longueur d&apos;onde : refaire 0A/100%T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference was taken at %1 nm; readings at another wavelength are not absorbances against it.</source>
        <translation>La référence a été prise à %1 nm ; à une autre longueur d&apos;onde, les lectures ne sont pas des absorbances par rapport à elle.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The archive cannot be written at the moment:
%1

Records waiting to be written: %2. They are lost if the program ends now.

End anyway?</source>
        <translation>L&apos;archive ne peut pas être écrite pour le moment :
%1

Enregistrements en attente d&apos;écriture : %2. Ils seront perdus si le programme se termine maintenant.

Terminer quand même ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+18"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Unsaved results cannot be kept safe in case the program or the PC stops:
%1

Your results are still here. Save them soon.</source>
        <translation>Les résultats non enregistrés ne peuvent pas être mis en sécurité si le programme ou le PC s&apos;arrête :
%1

Vos résultats sont toujours là. Enregistrez-les rapidement.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
</TS>
