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
    <name>ArchiveText</name>
    <message>
        <location filename="../src/archive/archive.cpp" line="+294"/>
        <location line="+58"/>
        <source>the archive holds no data file for the result set %1</source>
        <translation>l&apos;archive ne contient aucun fichier de données pour l&apos;ensemble de résultats %1</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+20"/>
        <source>record %1 of its chain is missing</source>
        <translation>l&apos;enregistrement %1 de sa chaîne manque</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>record %1 (%2) was edited</source>
        <translation>l&apos;enregistrement %1 (%2) a été modifié</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 (%2) is not chained to the record before it</source>
        <translation>l&apos;enregistrement %1 (%2) n&apos;est pas enchaîné à celui qui le précède</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its records in the archive do not verify: %1</source>
        <translation>ses enregistrements dans l&apos;archive ne se vérifient pas : %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its data file in record %1 does not read: %2</source>
        <translation>son fichier de données dans l&apos;enregistrement %1 ne se lit pas : %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 characters of data</source>
        <translation>%1 caractères de données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>too large to keep: %1 bytes, SHA-256 %2</source>
        <translation>trop volumineux pour être conservé : %1 octets, SHA-256 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>data larger than any the program writes: not read</source>
        <translation>données plus grandes que tout ce que le programme écrit : non lues</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>header changed</source>
        <translation>en-tête modifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results begin (%1)</source>
        <translation>début des résultats (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results begin (%1 from %2)</source>
        <translation>début des résultats (%1 depuis %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, count %3%4</source>
        <translation>%1 %2, comptage %3%4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>T %1, I %2, D %3: %4 samples, %5</source>
        <translation>durée %1, intervalle %2, délai %3 : %4 lectures, %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>reopened %1 results of %2</source>
        <translation>%1 résultats de %2 rouverts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 unsaved results dropped (%2)</source>
        <translation>%1 résultats non enregistrés abandonnés (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 unsaved results restored</source>
        <translation>%1 résultats non enregistrés restaurés</translation>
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
    <name>FileText</name>
    <message>
        <location filename="../src/files/curvefile.cpp" line="+70"/>
        <source>not a standard-curve data file</source>
        <translation>pas un fichier de données de courbe d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the plot method &quot;%1&quot; is not a whole number</source>
        <translation>la méthode de tracé &quot;%1&quot; n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the fit method &quot;%1&quot; is not a whole number</source>
        <translation>la méthode d&apos;ajustement &quot;%1&quot; n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location filename="../src/files/datafile.cpp" line="+19"/>
        <source>not a data file of this program</source>
        <translation>pas un fichier de données de ce programme</translation>
    </message>
    <message>
        <location filename="../src/files/layout.cpp" line="+39"/>
        <source>the row counter &quot;%1&quot; is not a count</source>
        <translation>le compteur de lignes &quot;%1&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file ends before line %1</source>
        <translation>le fichier se termine avant la ligne %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 has %2 fields instead of %3</source>
        <translation>la ligne %1 a %2 champs au lieu de %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file says %1 result rows but holds %2</source>
        <translation>le fichier annonce %1 lignes de résultats mais en contient %2</translation>
    </message>
    <message>
        <location filename="../src/files/photometricfile.cpp" line="+33"/>
        <source>not a photometric data file</source>
        <translation>pas un fichier de données photométriques</translation>
    </message>
    <message>
        <location filename="../src/files/recoveryjournal.cpp" line="+70"/>
        <source>the journal would be larger than the %1 MB it may hold</source>
        <translation>le journal dépasserait les %1 Mo qu&apos;il peut contenir</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>it is larger than the %1 MB a journal may hold</source>
        <translation>il dépasse les %1 Mo qu&apos;un journal peut contenir</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it holds no whole result</source>
        <translation>il ne contient aucun résultat complet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a recovery journal</source>
        <translation>pas un journal de récupération</translation>
    </message>
    <message>
        <location filename="../src/files/timescanfile.cpp" line="+39"/>
        <source>not a time-scan data file</source>
        <translation>pas un fichier de données de cinétique</translation>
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
    <name>SenderText</name>
    <message>
        <location filename="../src/archive/sender.cpp" line="+147"/>
        <source>the server %1 has the archive of an earlier version: its administrator brings it up to date with archive-server.sql</source>
        <translation>le serveur %1 a l&apos;archive d&apos;une version antérieure : son administrateur la met à jour avec archive-server.sql</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>the server %1 did not answer within %2 s: the connection was cut</source>
        <translation>le serveur %1 n&apos;a pas répondu dans les %2 s : la connexion a été coupée</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>record %1 of chain %2 (%3)</source>
        <translation>l&apos;enregistrement %1 de la chaîne %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>integrity alarm: %1 is on the server with another content (as record %2 of chain %3, hash %4, %5), not as this PC holds it</source>
        <translation>alarme d&apos;intégrité : %1 figure sur le serveur avec un autre contenu (comme enregistrement %2 de la chaîne %3, empreinte %4, %5), et non tel que ce PC le détient</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>integrity alarm: the server holds another record (%1, %2) at the place of %3</source>
        <translation>alarme d&apos;intégrité : le serveur détient un autre enregistrement (%1, %2) à la place de %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is held on the server by another session&apos;s open transaction%2: tried again</source>
        <translation>%1 est bloqué sur le serveur par la transaction ouverte d&apos;une autre session%2 : nouvel essai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (login %1)</source>
        <translation> (login %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 refused by the server: %2</source>
        <translation>enregistrement %1 refusé par le serveur : %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>integrity alarm: the server holds record %1 of chain %2 (%3, %4) with another hash than this PC&apos;s%5</source>
        <translation>alarme d&apos;intégrité : le serveur détient l&apos;enregistrement %1 de la chaîne %2 (%3, %4) avec une autre empreinte que celle de ce PC%5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, which has no record there</source>
        <translation>, qui n&apos;a pas d&apos;enregistrement à cet endroit</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>held up on the server, %1 waiting</source>
        <translation>bloquée sur le serveur, %1 en attente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a record refused by the server, %1 waiting</source>
        <translation>un enregistrement refusé par le serveur, %1 en attente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>integrity alarm on the server, %1 waiting</source>
        <translation>alarme d&apos;intégrité sur le serveur, %1 en attente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>server not reached, %1 waiting</source>
        <translation>serveur injoignable, %1 en attente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Archive: %1</source>
        <translation>Archive : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Archive: %1; %2</source>
        <translation>Archive : %1 ; %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The archive file cannot be written: %1</source>
        <translation>Le fichier d&apos;archive ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The archive server holds this PC&apos;s records up: %1</source>
        <translation>Le serveur d&apos;archive bloque les enregistrements de ce PC : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive server refused a record: %1</source>
        <translation>Le serveur d&apos;archive a refusé un enregistrement : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Integrity alarm on the archive server: %1</source>
        <translation>Alarme d&apos;intégrité sur le serveur d&apos;archive : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive server is not reached: %1</source>
        <translation>Le serveur d&apos;archive est injoignable : %1</translation>
    </message>
</context>
<context>
    <name>ServerText</name>
    <message>
        <location filename="../src/archive/server.cpp" line="+154"/>
        <source>the archive server&apos;s address is not a postgresql:// address</source>
        <translation>l&apos;adresse du serveur d&apos;archive n&apos;est pas une adresse postgresql://</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the archive server&apos;s address carries a password, which the program never takes: remove it from the address (%1) and keep it in the user&apos;s ~/.pgpass, or sign in without one (peer, Kerberos)</source>
        <translation>l&apos;adresse du serveur d&apos;archive contient un mot de passe, ce que le programme n&apos;accepte jamais : retirez-le de l&apos;adresse (%1) et gardez-le dans le fichier ~/.pgpass de l&apos;utilisateur, ou connectez-vous sans mot de passe (peer, Kerberos)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the archive server&apos;s address has the parameter &quot;%1&quot;, which the program does not take (it takes %2)</source>
        <translation>l&apos;adresse du serveur d&apos;archive comporte le paramètre &quot;%1&quot;, que le programme n&apos;accepte pas (il accepte %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the archive server&apos;s address gives &quot;%1&quot; more than once: give it once</source>
        <translation>l&apos;adresse du serveur d&apos;archive donne &quot;%1&quot; plus d&apos;une fois : donnez-le une seule fois</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the archive server&apos;s address has a value of &quot;%1&quot; with a space, quote, semicolon or backslash, which cannot be passed on</source>
        <translation>l&apos;adresse du serveur d&apos;archive donne à &quot;%1&quot; une valeur contenant une espace, un guillemet, un point-virgule ou une barre oblique inverse, qui ne peut pas être transmise</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the archive server&apos;s address names no database: %1</source>
        <translation>l&apos;adresse du serveur d&apos;archive ne nomme aucune base de données : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the archive server&apos;s address asks for sslmode=%1 to a server on the network, which only the lab&apos;s system settings file may ask for: %2</source>
        <translation>l&apos;adresse du serveur d&apos;archive demande sslmode=%1 pour un serveur du réseau, ce que seul le fichier de réglages système du laboratoire peut demander : %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> (in %1)</source>
        <translation> (dans %1)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql)</source>
        <translation>le pilote PostgreSQL de Qt est absent (paquet Debian libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>QPSQL</source>
        <translation type="vanished">QPSQL</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot connect to the archive server %1: %2</source>
        <translation>impossible de se connecter au serveur d&apos;archive %1 : %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>the server %1 has no archive: its administrator sets it up with archive-server.sql (%2)</source>
        <translation>le serveur %1 n&apos;a pas d&apos;archive : son administrateur la crée avec archive-server.sql (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server %1 refused: %2 (the sign-in must be a member of varnoket_operator)</source>
        <translation>le serveur %1 a refusé : %2 (le login doit être membre de varnoket_operator)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the server %1 did not answer in time: %2</source>
        <translation>le serveur %1 n&apos;a pas répondu à temps : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection to the server %1 failed: %2</source>
        <translation>la connexion au serveur %1 a échoué : %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server %1 answered: %2</source>
        <translation>le serveur %1 a répondu : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>inserted before the server recorded logins</source>
        <translation>inséré avant que le serveur n&apos;enregistre les logins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inserted by login %1</source>
        <translation>inséré par le login %1</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <location filename="../src/sign/signature.cpp" line="+18"/>
        <source>Measured by</source>
        <translation>Mesuré par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reviewed by</source>
        <translation>Vérifié par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved by</source>
        <translation>Approuvé par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>measured by %1</source>
        <translation>mesuré par %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reviewed by %1</source>
        <translation>vérifié par %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>approved by %1</source>
        <translation>approuvé par %1</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>These results are signed &quot;%1&quot; %2 already.</source>
        <translation>Ces résultats sont déjà signés &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results are reviewed once they are signed &quot;%1&quot;.</source>
        <translation>Les résultats sont vérifiés une fois signés &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 measured these results and may not review them.</source>
        <translation>%1 a mesuré ces résultats et ne peut pas les vérifier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Results are approved once they are signed &quot;%1&quot;.</source>
        <translation>Les résultats sont approuvés une fois signés &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 measured these results and may not approve them.</source>
        <translation>%1 a mesuré ces résultats et ne peut pas les approuver.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 reviewed these results; another person approves them.</source>
        <translation>%1 a vérifié ces résultats ; une autre personne les approuve.</translation>
    </message>
</context>
<context>
    <name>SignerText</name>
    <message>
        <location filename="../src/sign/signer.cpp" line="+62"/>
        <source>Signing is locked for %1 until %2: the password was wrong %3 times in a row.</source>
        <translation>La signature est verrouillée pour %1 jusqu&apos;à %2 : le mot de passe a été erroné %3 fois de suite.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The archive holds no results of this set to sign.</source>
        <translation>L&apos;archive ne contient aucun résultat de cet ensemble à signer.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Signing is not possible now: %1.</source>
        <translation>La signature est impossible pour le moment : %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password of %1 was not accepted: nothing was signed.</source>
        <translation>Le mot de passe de %1 n&apos;a pas été accepté : rien n&apos;a été signé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Signed &quot;%1&quot; %2.</source>
        <translation>Signé &quot;%1&quot; %2.</translation>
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
    <name>StoreText</name>
    <message>
        <location filename="../src/archive/store.cpp" line="+103"/>
        <source>there is no archive at %1</source>
        <translation>aucune archive à l&apos;emplacement %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create %1</source>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite)</source>
        <translation>le pilote SQLite de Qt est absent (paquet Debian libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+60"/>
        <location line="+47"/>
        <source>cannot open %1</source>
        <translation>impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+22"/>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>%1 is not an archive</source>
        <translation>%1 n&apos;est pas une archive</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is damaged: %2</source>
        <translation>%1 est endommagé : %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it is another program&apos;s database</source>
        <translation>c&apos;est la base de données d&apos;un autre programme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its archive_record is a %1, not a table</source>
        <translation>son archive_record est de type %1, et non une table</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its archive_record has other columns</source>
        <translation>son archive_record a d&apos;autres colonnes</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+79"/>
        <location line="+153"/>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>it was written by a newer version of the program</source>
        <translation>il a été écrit par une version plus récente du programme</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>cannot check %1</source>
        <translation>impossible de vérifier %1</translation>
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
        <location filename="../src/shell/testreport.cpp" line="+166"/>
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
    <name>WriterText</name>
    <message>
        <location filename="../src/archive/writer.cpp" line="+91"/>
        <source>cannot rename %1</source>
        <translation>impossible de renommer %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>file damaged, %1 not kept</source>
        <translation>fichier endommagé, %1 non conservés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 waiting</source>
        <comment>records not yet in the archive</comment>
        <translation>%1 en attente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Archive: %1</source>
        <translation>Archive : %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1; it cannot be set aside: %2</source>
        <translation>%1 ; il ne peut pas être mis de côté : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The results archive %1 cannot be used: %2.
It cannot be set aside either (%3), so the records of this session wait in memory and are lost when the program ends. Tell the lab administrator.</source>
        <translation>L&apos;archive des résultats %1 ne peut pas être utilisée : %2.
Elle ne peut pas non plus être mise de côté (%3) ; les enregistrements de cette session attendent donc en mémoire et seront perdus à la fermeture du programme. Prévenez l&apos;administrateur du laboratoire.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The results archive %1 was damaged (%2).
It is kept as %3, and a new archive was begun in its place. Tell the lab administrator.</source>
        <translation>L&apos;archive des résultats %1 était endommagée (%2).
Elle est conservée sous %3, et une nouvelle archive a été commencée à sa place. Prévenez l&apos;administrateur du laboratoire.</translation>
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
        <location filename="../src/curve/plotview.cpp" line="+54"/>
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
        <translation>Lectures manquées : le programme était occupé au moment prévu, si bien qu&apos;aucune lecture de cet instant n&apos;existe. Les temps de la grille montrent où.</translation>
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
        <location filename="../src/curve/plotview.cpp" line="-24"/>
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
        <location line="+54"/>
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
    <name>varnoket::HelpWindow</name>
    <message>
        <location filename="../src/help/guide.cpp" line="+36"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location filename="../src/help/helpwindow.cpp" line="+112"/>
        <source>Varnoket: Operator&apos;s guide</source>
        <translation>Varnoket : Guide de l&apos;opérateur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words to find (Ctrl+F)</source>
        <translation>Mots à chercher (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+228"/>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location line="-226"/>
        <source>Guide page</source>
        <translation>Page du guide</translation>
    </message>
    <message>
        <location line="+57"/>
        <source># The operator&apos;s guide is not installed

It belongs in `/usr/share/doc/varnoket/guide/`, or in `docs/guide/` of the program&apos;s build. Ask the lab administrator to install the `varnoket` package again.</source>
        <translation># Le guide de l&apos;opérateur n&apos;est pas installé

Sa place est dans `/usr/share/doc/varnoket/guide/`, ou dans `docs/guide/` de la compilation du programme. Demandez à l&apos;administrateur du laboratoire de réinstaller le paquet `varnoket`.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Varnoket: Operator&apos;s guide: %1</source>
        <translation>Varnoket : Guide de l&apos;opérateur : %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Pages with the words searched for, %1 found</source>
        <translation>Pages contenant les mots cherchés : %1 trouvées</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryModel</name>
    <message>
        <location filename="../src/history/historymodel.cpp" line="+11"/>
        <source>result</source>
        <translation>résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>result set</source>
        <translation>ensemble de résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>calibration</source>
        <translation>étalonnage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>curve</source>
        <translation>courbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time scan run</source>
        <translation>mesure cinétique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>discard</source>
        <translation>abandon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>restore</source>
        <translation>restauration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>signature</source>
        <translation>signature</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>signing refused</source>
        <translation>signature refusée</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wavelength</source>
        <translation>Longueur d&apos;onde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signed</source>
        <translation>Signé</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryWindow</name>
    <message>
        <location filename="../src/history/historywindow.cpp" line="+40"/>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+9"/>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not signed</source>
        <translation>Non signé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reviewed</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved</source>
        <translation>Approuvé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time: %1 (UTC %2)</source>
        <translation>Heure : %1 (UTC %2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Dates from</source>
        <translation>&amp;Dates du</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dates from</source>
        <translation>Dates du</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First date</source>
        <translation>Première date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last date</source>
        <translation>Dernière date</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any part of a record</source>
        <translation>toute partie d&apos;un enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed</source>
        <translation>Signé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search</source>
        <translation>Re&amp;chercher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear filters</source>
        <translation>Effacer fi&amp;ltres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear filters</source>
        <translation>Effacer filtres</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Mode:</source>
        <translation>&amp;Mode :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Operator:</source>
        <translation>&amp;Opérateur :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sam&amp;ple:</source>
        <translation>Échantillo&amp;n :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;ation:</source>
        <translation>St&amp;ation :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;igned:</source>
        <translation>S&amp;igné :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Record details</source>
        <translation>Détail de l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter CSV...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+200"/>
        <source>Export CSV</source>
        <translation>Exporter CSV</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>&amp;Reopen</source>
        <translation>&amp;Rouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Si&amp;gn...</source>
        <translation>Si&amp;gner...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sign</source>
        <translation>Signer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign the selected record&apos;s result set with your own account</source>
        <translation>Signer l&apos;ensemble de résultats de l&apos;enregistrement sélectionné avec votre propre compte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the results of the selected record&apos;s result set back into their window</source>
        <translation>Remettre dans leur fenêtre les résultats de l&apos;ensemble de l&apos;enregistrement sélectionné</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No records yet: the archive %1 is not there.</source>
        <translation>Aucun enregistrement pour l&apos;instant : l&apos;archive %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The archive cannot be read: %1</source>
        <translation>L&apos;archive ne peut pas être lue : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No record matches.</source>
        <translation>Aucun enregistrement ne correspond.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every station&apos;s records, on the lab&apos;s server %1.</source>
        <translation>Les enregistrements de toutes les stations, sur le serveur du laboratoire %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lab&apos;s server was not reached: %1. Shown: this PC&apos;s archive only.</source>
        <translation>Le serveur du laboratoire est injoignable : %1. Affichée : l&apos;archive de ce PC seulement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This PC&apos;s records waiting for the server: %1 (%2).</source>
        <translation>Enregistrements de ce PC en attente du serveur : %1 (%2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 listed%3</source>
        <translation>%1 %2 dans la liste%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+94"/>
        <source>record</source>
        <translation>enregistrement</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+94"/>
        <source>records</source>
        <translation>enregistrements</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>, more below</source>
        <translation>, d&apos;autres plus bas</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Results of %1, sample &quot;%2&quot;, operator &quot;%3&quot;, %4 (result set %5)</source>
        <translation>Résultats (%1), échantillon &quot;%2&quot;, opérateur &quot;%3&quot;, %4 (ensemble de résultats %5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no mode</source>
        <translation>sans mode</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No record matches the filters: there is nothing to export.</source>
        <translation>Aucun enregistrement ne correspond aux filtres : il n&apos;y a rien à exporter.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The records could not be exported to %1:
%2</source>
        <translation>Les enregistrements n&apos;ont pas pu être exportés vers %1 :
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2 exported to %3</source>
        <translation>Export terminé : %1 %2 vers %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reading the result set…</source>
        <translation>Lecture de l&apos;ensemble de résultats…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These results cannot be reopened: %1.</source>
        <translation>Ces résultats ne peuvent pas être rouverts : %1.</translation>
    </message>
</context>
<context>
    <name>varnoket::HistoryWorker</name>
    <message>
        <location filename="../src/history/historyreader.cpp" line="+169"/>
        <source>the archive has not been read</source>
        <translation>l&apos;archive n&apos;a pas été lue</translation>
    </message>
</context>
<context>
    <name>varnoket::MainPanel</name>
    <message>
        <location filename="../src/common/mainpanel.cpp" line="+118"/>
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
        <translation>Heure :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample:</source>
        <translation>Échant. :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File:</source>
        <translation>Fichier :</translation>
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
        <location line="+14"/>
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
        <location line="+98"/>
        <source>Caculation Failed!</source>
        <translation>Échec du calcul !</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+98"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-97"/>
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
        <location filename="../src/shell/mdiform1.cpp" line="+49"/>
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
        <location line="-257"/>
        <source>Si&amp;gn...</source>
        <translation>Si&amp;gner...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign the saved results on screen with your own account (Alt+G)</source>
        <translation>Signer avec votre propre compte les résultats enregistrés affichés (Alt+G)</translation>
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
        <translation>Résultats (%1), échantillon &quot;%2&quot;, opérateur &quot;%3&quot; (ensemble de résultats %4)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Wavelength changed: set 0A/100%T again</source>
        <translation>Autre longueur d&apos;onde : refaire 0A/100%T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference was taken at %1 nm; readings at another wavelength are not absorbances against it.</source>
        <translation>La référence a été prise à %1 nm ; à une autre longueur d&apos;onde, les lectures ne sont pas des absorbances par rapport à elle.</translation>
    </message>
    <message>
        <location line="+15"/>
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
<context>
    <name>varnoket::sign::SignDialog</name>
    <message>
        <location filename="../src/sign/signdialog.cpp" line="+19"/>
        <source>Sign results</source>
        <translation>Signer des résultats</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Sign</source>
        <translation>&amp;Signer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Meaning:</source>
        <translation>Signi&amp;fication :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meaning</source>
        <translation>Signification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Account:</source>
        <translation>&amp;Compte :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;omment:</source>
        <translation>C&amp;ommentaire :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Type the signer&apos;s account and password.</source>
        <translation>Tapez le compte et le mot de passe du signataire.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Checking the password…</source>
        <translation>Vérification du mot de passe…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>varnoket::sign::SigningService</name>
    <message>
        <location filename="../src/sign/signingservice.cpp" line="+56"/>
        <source>A signing is in progress already.</source>
        <translation>Une signature est déjà en cours.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The lab&apos;s server was not reached, so these results cannot be read: nothing was signed (%1).</source>
        <translation>Le serveur du laboratoire est injoignable, ces résultats ne peuvent donc pas être lus : rien n&apos;a été signé (%1).</translation>
    </message>
</context>
</TS>
