<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ElevatedSave</name>
    <message>
        <source>Windows does not let you change this file: its folder (Program Files, for one) takes changes from an administrator only, or another program holds the file.

Save it as administrator? Windows asks for an administrator&apos;s consent first.</source>
        <translation>Windows lässt Sie diese Datei nicht ändern: Ihr Ordner (etwa Program Files) nimmt Änderungen nur von einem Administrator an, oder ein anderes Programm hält die Datei.

Als Administrator sichern? Windows fragt zuerst nach der Zustimmung eines Administrators.</translation>
    </message>
    <message>
        <source>Save as administrator</source>
        <translation>Als Administrator sichern</translation>
    </message>
    <message>
        <source>Saving as administrator failed: no temporary file could be written.</source>
        <translation>Sichern als Administrator fehlgeschlagen: Es konnte keine temporäre Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>No administrator&apos;s consent was given: nothing was saved.</source>
        <translation>Kein Administrator hat zugestimmt: Nichts wurde gesichert.</translation>
    </message>
    <message>
        <source>vantrel-cli.exe could not be started (Windows error %1).</source>
        <translation>vantrel-cli.exe konnte nicht gestartet werden (Windows-Fehler %1).</translation>
    </message>
    <message>
        <source>vantrel-cli.exe ended with exit status %1.</source>
        <translation>vantrel-cli.exe endete mit dem Status %1.</translation>
    </message>
    <message>
        <source>Saving as administrator failed: %1</source>
        <translation>Sichern als Administrator fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>GameCopy</name>
    <message>
        <source>The game reads the copy in %1: Vantrel opens that one.

Use the Program Files file instead?</source>
        <translation>Das Spiel liest die Kopie in %1: Vantrel öffnet diese.

Stattdessen die Datei in Program Files verwenden?</translation>
    </message>
    <message>
        <source>Opened the game&apos;s copy in VirtualStore</source>
        <translation>Die Kopie des Spiels in VirtualStore ist geöffnet</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>Champions League:</source>
        <translation>Champions League:</translation>
    </message>
    <message>
        <source>Cup Winners Cup:</source>
        <translation>Europapokal der Pokalsieger:</translation>
    </message>
    <message>
        <source>UEFA Cup:</source>
        <translation>UEFA-Pokal:</translation>
    </message>
    <message>
        <source>InterToto Cup:</source>
        <translation>UI-Cup:</translation>
    </message>
    <message>
        <source>Unknown:</source>
        <translation>Unbekannt:</translation>
    </message>
    <message>
        <source>Champions League</source>
        <translation>Champions League</translation>
    </message>
    <message>
        <source>Cup Winners Cup</source>
        <translation>Europapokal der Pokalsieger</translation>
    </message>
    <message>
        <source>UEFA Cup</source>
        <translation>UEFA-Pokal</translation>
    </message>
    <message>
        <source>InterToto Cup</source>
        <translation>UI-Cup</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1 / %2 / place %3</source>
        <translation>%1 / %2 / Platz %3</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>The file may be damaged</source>
        <translation>Die Datei ist möglicherweise beschädigt</translation>
    </message>
    <message>
        <source>The file may be damaged: writing it failed (%1) and its old content could not be put back.</source>
        <translation>Die Datei ist möglicherweise beschädigt: Das Schreiben schlug fehl (%1), und ihr alter Inhalt ließ sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>A copy of the old content is in %1</source>
        <translation>Eine Kopie des alten Inhalts liegt in %1</translation>
    </message>
    <message>
        <source>No copy of the old content could be kept</source>
        <translation>Eine Kopie des alten Inhalts ließ sich nicht anlegen</translation>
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
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vantrel::TAboutForm</name>
    <message>
        <source>About Vantrel</source>
        <translation>Über Vantrel</translation>
    </message>
    <message>
        <source>Version: %1 Final Release</source>
        <translation>Version: %1, endgültige Fassung</translation>
    </message>
    <message>
        <source>The Vantrel team</source>
        <translation>Das Vantrel-Team</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <translation>Freie Software unter der GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later.</source>
        <translation>Version 3 oder neuer.</translation>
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
        <translation>Handbuch: die README und vantrel-cli help</translation>
    </message>
    <message>
        <source>Manual: man vantrel, and the README</source>
        <translation>Handbuch: man vantrel und die README</translation>
    </message>
</context>
<context>
    <name>vantrel::TFindForm</name>
    <message>
        <source>Find a Club</source>
        <translation>Verein suchen</translation>
    </message>
    <message>
        <source>&amp;Club (any case, accents optional):</source>
        <translation>&amp;Verein (Groß-/Kleinschreibung und Akzente egal):</translation>
    </message>
    <message>
        <source>Club to find</source>
        <translation>Gesuchter Verein</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
</context>
<context>
    <name>vantrel::THistoryForm</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>found on disk</source>
        <translation>auf der Festplatte vorgefunden</translation>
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
        <translation>kein Platz geändert</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Verlauf von %1</translation>
    </message>
    <message>
        <source>Versions kept of %1, newest first:</source>
        <translation>Gespeicherte Versionen von %1, die neueste zuerst:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>the first version kept</source>
        <translation>die erste gespeicherte Version</translation>
    </message>
    <message>
        <source>No version is kept yet: the first save keeps the file as it is on disk, and what it writes.</source>
        <translation>Noch keine Version gespeichert: Das erste Speichern behält die Datei, wie sie auf der Festplatte ist, und was es schreibt.</translation>
    </message>
</context>
<context>
    <name>vantrel::TMainForm</name>
    <message>
        <source>Nations</source>
        <translation>Nationen</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Nation:</source>
        <translation>Nation:</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, Platz %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Open euro.cfg</source>
        <translation>euro.cfg öffnen</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Nation: %1</source>
        <translation>Nation: %1</translation>
    </message>
    <message>
        <source>%1 holds characters euro.cfg cannot store</source>
        <translation>%1 enthält Zeichen, die euro.cfg nicht speichern kann</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>was not loaded: its last load failed.
Save the places shown over it?</source>
        <translation>wurde nicht geladen: das letzte Laden ist fehlgeschlagen.
Mit den angezeigten Plätzen überschreiben?</translation>
    </message>
    <message>
        <source>has been changed by another program since Vantrel loaded or saved it.

Save over it?</source>
        <translation>wurde von einem anderen Programm geändert, seit Vantrel die Datei geladen oder gesichert hat.

Überschreiben?</translation>
    </message>
    <message>
        <source>has been deleted or can no longer be read since Vantrel loaded or saved it.

Save over it?</source>
        <translation>wurde gelöscht oder ist nicht mehr lesbar, seit Vantrel die Datei geladen oder gesichert hat.

Trotzdem sichern?</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>This file has lost the ends of its lines, so the game reads no clubs from it and every place shows empty.

Read it anyway and mend the line ends on Save? Every club is kept.</source>
        <translation>Diese Datei hat die Enden ihrer Zeilen verloren, daher liest das Spiel keine Vereine daraus, und alle Plätze erscheinen leer.

Trotzdem lesen und die Zeilenenden beim Sichern reparieren? Alle Vereine bleiben erhalten.</translation>
    </message>
    <message>
        <source>line %1 ends in CR without LF</source>
        <translation>Zeile %1 endet auf CR ohne LF</translation>
    </message>
    <message>
        <source>line %1 ends in LF without CR</source>
        <translation>Zeile %1 endet auf LF ohne CR</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) in %1</source>
        <translation>eine Dateiende-Marke (Byte 0x1A) in %1</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) on line %1</source>
        <translation>eine Dateiende-Marke (Byte 0x1A) in Zeile %1</translation>
    </message>
    <message>
        <source>line %1 is not the heading %2</source>
        <translation>Zeile %1 ist nicht die Überschrift %2</translation>
    </message>
    <message>
        <source>line %1 is not empty</source>
        <translation>Zeile %1 ist nicht leer</translation>
    </message>
    <message>
        <source>text after line 107, on line %1</source>
        <translation>Text nach Zeile 107, in Zeile %1</translation>
    </message>
    <message>
        <source>it is not a euro.cfg: no nation&apos;s heading stands where the game looks for it</source>
        <translation>es ist keine euro.cfg: Keine Landesüberschrift steht dort, wo das Spiel sie sucht</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>und mehr</translation>
    </message>
    <message>
        <source>The game does not read all of this file: %1.

The places show what the game reads. A save writes just those, in the game&apos;s layout, and loses the rest of the file.</source>
        <translation>Das Spiel liest nicht alles aus dieser Datei: %1.

Die Plätze zeigen, was das Spiel liest. Sichern schreibt nur diese, im Aufbau des Spiels, und der Rest der Datei geht verloren.</translation>
    </message>
    <message>
        <source>The game reads no clubs from this file, because its lines have lost their ends, but the file still holds them. Saving now writes every place empty over them.

Save anyway?</source>
        <translation>Das Spiel liest keine Vereine aus dieser Datei, weil ihre Zeilen ihre Enden verloren haben, aber die Datei enthält sie noch. Sichern schreibt jetzt alle Plätze leer darüber.

Trotzdem sichern?</translation>
    </message>
    <message>
        <source>Saving loses what the game does not read of this file: %1.

Save anyway?</source>
        <translation>Beim Sichern geht verloren, was das Spiel aus dieser Datei nicht liest: %1.

Trotzdem sichern?</translation>
    </message>
    <message>
        <source>line %1 ends in CR CR LF</source>
        <translation>Zeile %1 endet auf CR CR LF</translation>
    </message>
    <message>
        <source>Its line ends were converted twice</source>
        <translation>Die Zeilenenden der Datei wurden doppelt umgewandelt</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Apply Changes to %1</source>
        <translation>Übernehmen für %1</translation>
    </message>
    <message>
        <source>The history could not be kept: %1</source>
        <translation>Der Verlauf konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Open a euro.cfg first: the history is kept per file</source>
        <translation>Öffnen Sie zuerst eine euro.cfg: Der Verlauf wird je Datei geführt</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Version %1 wiederherstellen</translation>
    </message>
    <message>
        <source>Version %1 restored from the history; Save writes it</source>
        <translation>Version %1 aus dem Verlauf wiederhergestellt; Speichern schreibt sie</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of %1?</source>
        <translation>Die nicht gespeicherten Änderungen vom %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>The file has changed on disk since then.</source>
        <translation>Die Datei wurde seitdem auf der Festplatte geändert.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Nicht gespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Nä&amp;chstes suchen</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <source>No club holds &quot;%1&quot;</source>
        <translation>Kein Verein enthält „%1“</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 von %2: %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 is also %2</source>
        <translation>%1 belegt auch %2</translation>
    </message>
    <message>
        <source>The applied changes are not saved, and they cannot be kept for the next start: %1.

Save them now?</source>
        <translation>Die übernommenen Änderungen sind nicht gespeichert und können nicht für den nächsten Start aufbewahrt werden: %1.

Jetzt speichern?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, Version %2</translation>
    </message>
    <message>
        <source>its lines end in LF without CR</source>
        <translation>seine Zeilen enden auf LF ohne CR</translation>
    </message>
    <message>
        <source>its line ends were converted twice (CR CR LF)</source>
        <translation>seine Zeilenenden wurden zweimal umgewandelt (CR CR LF)</translation>
    </message>
    <message>
        <source>it was saved as UTF-8, so the game shows each accented letter as two other characters</source>
        <translation>sie wurde als UTF-8 gespeichert, daher zeigt das Spiel jeden Buchstaben mit Akzent als zwei andere Zeichen</translation>
    </message>
    <message>
        <source>%1 from line %2 to %3</source>
        <translation>%1 von Zeile %2 nach %3</translation>
    </message>
    <message>
        <source>lines were inserted or deleted, so these nations moved: %1</source>
        <translation>Zeilen wurden eingefügt oder gelöscht, daher sind diese Nationen verrutscht: %1</translation>
    </message>
    <message>
        <source>%1 lost or gained a line among its places: %2 may be off</source>
        <translation>%1 hat unter seinen Plätzen eine Zeile verloren oder gewonnen: %2 kann verschoben sein</translation>
    </message>
    <message>
        <source>A text editor has changed this file, so the game does not read it as it was made: %1.

Mend it? Yes reads it as it was made, and the first Save writes it so. No keeps what the game reads.</source>
        <translation>Ein Texteditor hat diese Datei verändert, daher liest das Spiel sie nicht so, wie sie erstellt wurde: %1.

Reparieren? Ja liest sie so, wie sie erstellt wurde, und das erste Speichern schreibt sie so. Nein behält, was das Spiel liest.</translation>
    </message>
    <message>
        <source>Saved. An earlier save left a copy of older content beside the file, kept nowhere else: %1

Look at it, then delete it.</source>
        <translation>Gesichert. Ein früheres Sichern hat neben der Datei eine Kopie älteren Inhalts hinterlassen, die es sonst nirgends gibt: %1

Sehen Sie sie durch und löschen Sie sie dann.</translation>
    </message>
    <message>
        <source>Unsaved changes of %1 restored</source>
        <translation>Ungesicherte Änderungen vom %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>the text no place holds is left out, on line %1</source>
        <translation>der Text, den kein Platz hält, fällt weg, in Zeile %1</translation>
    </message>
</context>
<context>
    <name>vantrel::TRefusedTip</name>
    <message>
        <source>A line break (CR) cannot be stored: it would end the place&apos;s line in euro.cfg.</source>
        <translation>Ein Zeilenumbruch (CR) kann nicht gespeichert werden: Er würde die Zeile des Platzes in euro.cfg beenden.</translation>
    </message>
    <message>
        <source>The character 0x1A cannot be stored: it would end the data of euro.cfg.</source>
        <translation>Das Zeichen 0x1A kann nicht gespeichert werden: Es würde die Daten von euro.cfg beenden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) cannot be stored: it is not in Windows-1252, the character set euro.cfg is stored in.</source>
        <translation>„%1“ (%2) kann nicht gespeichert werden: Es gehört nicht zu Windows-1252, dem Zeichensatz von euro.cfg.</translation>
    </message>
    <message>
        <source>A line break (LF) cannot be stored: the game would show it inside the club&apos;s name.</source>
        <translation>Ein Zeilenumbruch (LF) kann nicht gespeichert werden: Das Spiel würde ihn im Namen des Vereins zeigen.</translation>
    </message>
</context>
</TS>
