<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ElevatedSave</name>
    <message>
        <source>Windows does not let you change this file: its folder (Program Files, for one) takes changes from an administrator only, or another program holds the file.

Save it as administrator? Windows asks for an administrator&apos;s consent first.</source>
        <translation>Windows ne vous laisse pas modifier ce fichier : son dossier (Program Files, par exemple) n&apos;accepte de modifications que d&apos;un administrateur, ou un autre programme tient le fichier.

L&apos;enregistrer en tant qu&apos;administrateur ? Windows demande d&apos;abord l&apos;accord d&apos;un administrateur.</translation>
    </message>
    <message>
        <source>Save as administrator</source>
        <translation>Enregistrer en tant qu&apos;administrateur</translation>
    </message>
    <message>
        <source>Saving as administrator failed: no temporary file could be written.</source>
        <translation>L&apos;enregistrement en tant qu&apos;administrateur a échoué : aucun fichier temporaire n&apos;a pu être écrit.</translation>
    </message>
    <message>
        <source>No administrator&apos;s consent was given: nothing was saved.</source>
        <translation>Aucun administrateur n&apos;a donné son accord : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>vantrel-cli.exe could not be started (Windows error %1).</source>
        <translation>vantrel-cli.exe n&apos;a pas pu être lancé (erreur Windows %1).</translation>
    </message>
    <message>
        <source>vantrel-cli.exe ended with exit status %1.</source>
        <translation>vantrel-cli.exe s&apos;est terminé avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>Saving as administrator failed: %1</source>
        <translation>L&apos;enregistrement en tant qu&apos;administrateur a échoué : %1</translation>
    </message>
</context>
<context>
    <name>GameCopy</name>
    <message>
        <source>The game reads the copy in %1: Vantrel opens that one.

Use the Program Files file instead?</source>
        <translation>Le jeu lit la copie qui se trouve dans %1 : Vantrel ouvre celle-ci.

Utiliser plutôt le fichier de Program Files ?</translation>
    </message>
    <message>
        <source>Opened the game&apos;s copy in VirtualStore</source>
        <translation>Copie du jeu ouverte, dans VirtualStore</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique incorrecte</translation>
    </message>
    <message>
        <source>Champions League:</source>
        <translation>Ligue des champions&#xa0;:</translation>
    </message>
    <message>
        <source>Cup Winners Cup:</source>
        <translation>Coupe des coupes&#xa0;:</translation>
    </message>
    <message>
        <source>UEFA Cup:</source>
        <translation>Coupe UEFA&#xa0;:</translation>
    </message>
    <message>
        <source>InterToto Cup:</source>
        <translation>Coupe Intertoto&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown:</source>
        <translation>Inconnu&#xa0;:</translation>
    </message>
    <message>
        <source>Champions League</source>
        <translation>Ligue des champions</translation>
    </message>
    <message>
        <source>Cup Winners Cup</source>
        <translation>Coupe des coupes</translation>
    </message>
    <message>
        <source>UEFA Cup</source>
        <translation>Coupe UEFA</translation>
    </message>
    <message>
        <source>InterToto Cup</source>
        <translation>Coupe Intertoto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>%1 / %2 / place %3</source>
        <translation>%1 / %2 / place %3</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>The file may be damaged</source>
        <translation>Le fichier est peut-être endommagé</translation>
    </message>
    <message>
        <source>The file may be damaged: writing it failed (%1) and its old content could not be put back.</source>
        <translation>Le fichier est peut-être endommagé : l’écriture a échoué (%1) et son ancien contenu n’a pas pu être rétabli.</translation>
    </message>
    <message>
        <source>A copy of the old content is in %1</source>
        <translation>Une copie de l’ancien contenu se trouve dans %1</translation>
    </message>
    <message>
        <source>No copy of the old content could be kept</source>
        <translation>Aucune copie de l’ancien contenu n’a pu être conservée</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>vantrel::TAboutForm</name>
    <message>
        <source>About Vantrel</source>
        <translation>À propos de Vantrel</translation>
    </message>
    <message>
        <source>Version: %1 Final Release</source>
        <translation>Version&#xa0;: %1 finale</translation>
    </message>
    <message>
        <source>The Vantrel team</source>
        <translation>L&apos;équipe Vantrel</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <translation>Logiciel libre sous licence GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later.</source>
        <translation>version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>Manual: the README, and vantrel-cli help</source>
        <translation>Manuel&#xa0;: le README et vantrel-cli help</translation>
    </message>
    <message>
        <source>Manual: man vantrel, and the README</source>
        <translation>Manuel&#xa0;: man vantrel et le README</translation>
    </message>
</context>
<context>
    <name>vantrel::TFindForm</name>
    <message>
        <source>Find a Club</source>
        <translation>Rechercher un club</translation>
    </message>
    <message>
        <source>&amp;Club (any case, accents optional):</source>
        <translation>&amp;Club (majuscules et accents indifférents)&#xa0;:</translation>
    </message>
    <message>
        <source>Club to find</source>
        <translation>Club à rechercher</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Re&amp;chercher</translation>
    </message>
</context>
<context>
    <name>vantrel::THistoryForm</name>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>found on disk</source>
        <translation>trouvée sur le disque</translation>
    </message>
    <message>
        <source>Vantrel</source>
        <translation>Vantrel</translation>
    </message>
    <message>
        <source>vantrel-cli set</source>
        <translation>vantrel-cli set</translation>
    </message>
    <message>
        <source>vantrel-cli import</source>
        <translation>vantrel-cli import</translation>
    </message>
    <message>
        <source>vantrel-cli restore</source>
        <translation>vantrel-cli restore</translation>
    </message>
    <message>
        <source>no place changed</source>
        <translation>aucune place modifiée</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historique de %1</translation>
    </message>
    <message>
        <source>Versions kept of %1, newest first:</source>
        <translation>Versions conservées de %1, la plus récente en premier&#xa0;:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>the first version kept</source>
        <translation>la première version conservée</translation>
    </message>
    <message>
        <source>No version is kept yet: the first save keeps the file as it is on disk, and what it writes.</source>
        <translation>Aucune version conservée pour l’instant&#xa0;: le premier enregistrement conserve le fichier tel qu’il est sur le disque, et ce qu’il écrit.</translation>
    </message>
</context>
<context>
    <name>vantrel::TMainForm</name>
    <message>
        <source>Nations</source>
        <translation>Nations</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Nation:</source>
        <translation>Nation&#xa0;:</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, place %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Open euro.cfg</source>
        <translation>Ouvrir euro.cfg</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nation: %1</source>
        <translation>Nation&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 holds characters euro.cfg cannot store</source>
        <translation>%1 contient des caractères que le fichier euro.cfg ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>was not loaded: its last load failed.
Save the places shown over it?</source>
        <translation>n&apos;a pas été chargé&#xa0;: son dernier chargement a échoué.
L&apos;écraser avec les places affichées&#xa0;?</translation>
    </message>
    <message>
        <source>has been changed by another program since Vantrel loaded or saved it.

Save over it?</source>
        <translation>a été modifié par un autre programme depuis que Vantrel l&apos;a chargé ou enregistré.

L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>has been deleted or can no longer be read since Vantrel loaded or saved it.

Save over it?</source>
        <translation>a été supprimé ou ne peut plus être lu depuis que Vantrel l&apos;a chargé ou enregistré.

Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>This file has lost the ends of its lines, so the game reads no clubs from it and every place shows empty.

Read it anyway and mend the line ends on Save? Every club is kept.</source>
        <translation>Ce fichier a perdu les fins de ses lignes&#xa0;: le jeu n’y lit donc aucun club, et toutes les places apparaissent vides.

Le lire quand même et réparer les fins de ligne à l’enregistrement&#xa0;? Tous les clubs sont conservés.</translation>
    </message>
    <message>
        <source>line %1 ends in CR without LF</source>
        <translation>la ligne %1 se termine par CR sans LF</translation>
    </message>
    <message>
        <source>line %1 ends in LF without CR</source>
        <translation>la ligne %1 se termine par LF sans CR</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) in %1</source>
        <translation>une marque de fin de fichier (octet 0x1A) dans %1</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) on line %1</source>
        <translation>une marque de fin de fichier (octet 0x1A) à la ligne %1</translation>
    </message>
    <message>
        <source>line %1 is not the heading %2</source>
        <translation>la ligne %1 n’est pas l’en-tête %2</translation>
    </message>
    <message>
        <source>line %1 is not empty</source>
        <translation>la ligne %1 n’est pas vide</translation>
    </message>
    <message>
        <source>text after line 107, on line %1</source>
        <translation>du texte après la ligne 107, à la ligne %1</translation>
    </message>
    <message>
        <source>it is not a euro.cfg: no nation&apos;s heading stands where the game looks for it</source>
        <translation>ce n’est pas un euro.cfg&#xa0;: aucun en-tête de nation ne se trouve là où le jeu le cherche</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>et d’autres encore</translation>
    </message>
    <message>
        <source>The game does not read all of this file: %1.

The places show what the game reads. A save writes just those, in the game&apos;s layout, and loses the rest of the file.</source>
        <translation>Le jeu ne lit pas tout ce fichier&#xa0;: %1.

Les places montrent ce que le jeu lit. Un enregistrement n’écrit que cela, dans la disposition du jeu, et le reste du fichier est perdu.</translation>
    </message>
    <message>
        <source>The game reads no clubs from this file, because its lines have lost their ends, but the file still holds them. Saving now writes every place empty over them.

Save anyway?</source>
        <translation>Le jeu ne lit aucun club de ce fichier, car ses lignes ont perdu leurs fins, mais le fichier les contient toujours. Enregistrer maintenant écrit toutes les places vides par-dessus.

Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Saving loses what the game does not read of this file: %1.

Save anyway?</source>
        <translation>L’enregistrement perd ce que le jeu ne lit pas de ce fichier&#xa0;: %1.

Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>line %1 ends in CR CR LF</source>
        <translation>la ligne %1 se termine par CR CR LF</translation>
    </message>
    <message>
        <source>Its line ends were converted twice</source>
        <translation>Ses fins de ligne ont été converties deux fois</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Apply Changes to %1</source>
        <translation>Appliquer à %1</translation>
    </message>
    <message>
        <source>The history could not be kept: %1</source>
        <translation>L’historique n’a pas pu être conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open a euro.cfg first: the history is kept per file</source>
        <translation>Ouvrez d’abord un euro.cfg&#xa0;: l’historique est tenu par fichier</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Restaurer la version %1</translation>
    </message>
    <message>
        <source>Version %1 restored from the history; Save writes it</source>
        <translation>Version %1 restaurée depuis l’historique&#xa0;; Enregistrer l’écrit</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of %1?</source>
        <translation>Restaurer les modifications non enregistrées du %1&#xa0;?</translation>
    </message>
    <message>
        <source>The file has changed on disk since then.</source>
        <translation>Le fichier a été modifié sur le disque depuis.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Restaurer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>No club holds &quot;%1&quot;</source>
        <translation>Aucun club ne contient «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 is also %2</source>
        <translation>%1 occupe aussi %2</translation>
    </message>
    <message>
        <source>The applied changes are not saved, and they cannot be kept for the next start: %1.

Save them now?</source>
        <translation>Les modifications appliquées ne sont pas enregistrées et ne peuvent pas être conservées pour le prochain démarrage : %1.

Les enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <source>its lines end in LF without CR</source>
        <translation>ses lignes se terminent par LF sans CR</translation>
    </message>
    <message>
        <source>its line ends were converted twice (CR CR LF)</source>
        <translation>ses fins de ligne ont été converties deux fois (CR CR LF)</translation>
    </message>
    <message>
        <source>it was saved as UTF-8, so the game shows each accented letter as two other characters</source>
        <translation>il a été enregistré en UTF-8, si bien que le jeu affiche chaque lettre accentuée comme deux autres caractères</translation>
    </message>
    <message>
        <source>%1 from line %2 to %3</source>
        <translation>%1 de la ligne %2 à la ligne %3</translation>
    </message>
    <message>
        <source>lines were inserted or deleted, so these nations moved: %1</source>
        <translation>des lignes ont été insérées ou supprimées, si bien que ces nations ont bougé : %1</translation>
    </message>
    <message>
        <source>%1 lost or gained a line among its places: %2 may be off</source>
        <translation>%1 a perdu ou gagné une ligne parmi ses places : %2 peut être décalé</translation>
    </message>
    <message>
        <source>A text editor has changed this file, so the game does not read it as it was made: %1.

Mend it? Yes reads it as it was made, and the first Save writes it so. No keeps what the game reads.</source>
        <translation>Un éditeur de texte a modifié ce fichier, si bien que le jeu ne le lit pas tel qu&apos;il a été fait : %1.

Le réparer ? Oui le lit tel qu&apos;il a été fait, et le premier enregistrement l&apos;écrit ainsi. Non garde ce que lit le jeu.</translation>
    </message>
    <message>
        <source>Saved. An earlier save left a copy of older content beside the file, kept nowhere else: %1

Look at it, then delete it.</source>
        <translation>Enregistré. Un enregistrement précédent a laissé à côté du fichier une copie d&apos;un contenu plus ancien, conservée nulle part ailleurs : %1

Examinez-la, puis supprimez-la.</translation>
    </message>
    <message>
        <source>Unsaved changes of %1 restored</source>
        <translation>Modifications non enregistrées du %1 restaurées</translation>
    </message>
    <message>
        <source>the text no place holds is left out, on line %1</source>
        <translation>le texte qu&apos;aucune place ne contient est laissé de côté, ligne %1</translation>
    </message>
</context>
<context>
    <name>vantrel::TRefusedTip</name>
    <message>
        <source>A line break (CR) cannot be stored: it would end the place&apos;s line in euro.cfg.</source>
        <translation>Un saut de ligne (CR) ne peut pas être enregistré : il terminerait la ligne de la place dans euro.cfg.</translation>
    </message>
    <message>
        <source>The character 0x1A cannot be stored: it would end the data of euro.cfg.</source>
        <translation>Le caractère 0x1A ne peut pas être enregistré : il terminerait les données de euro.cfg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) cannot be stored: it is not in Windows-1252, the character set euro.cfg is stored in.</source>
        <translation>« %1 » (%2) ne peut pas être enregistré : il n’existe pas dans Windows-1252, le jeu de caractères de euro.cfg.</translation>
    </message>
    <message>
        <source>A line break (LF) cannot be stored: the game would show it inside the club&apos;s name.</source>
        <translation>Un saut de ligne (LF) ne peut pas être enregistré : le jeu l’afficherait dans le nom du club.</translation>
    </message>
</context>
</TS>
