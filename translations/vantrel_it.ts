<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ElevatedSave</name>
    <message>
        <source>Windows does not let you change this file: its folder (Program Files, for one) takes changes from an administrator only, or another program holds the file.

Save it as administrator? Windows asks for an administrator&apos;s consent first.</source>
        <translation>Windows non consente di modificare questo file: la sua cartella (ad esempio Program Files) accetta modifiche solo da un amministratore, oppure un altro programma tiene il file.

Salvarlo come amministratore? Windows chiede prima il consenso di un amministratore.</translation>
    </message>
    <message>
        <source>Save as administrator</source>
        <translation>Salva come amministratore</translation>
    </message>
    <message>
        <source>Saving as administrator failed: no temporary file could be written.</source>
        <translation>Salvataggio come amministratore non riuscito: non è stato possibile scrivere alcun file temporaneo.</translation>
    </message>
    <message>
        <source>No administrator&apos;s consent was given: nothing was saved.</source>
        <translation>Nessun amministratore ha dato il consenso: non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>vantrel-cli.exe could not be started (Windows error %1).</source>
        <translation>Impossibile avviare vantrel-cli.exe (errore di Windows %1).</translation>
    </message>
    <message>
        <source>vantrel-cli.exe ended with exit status %1.</source>
        <translation>vantrel-cli.exe è terminato con lo stato di uscita %1.</translation>
    </message>
    <message>
        <source>Saving as administrator failed: %1</source>
        <translation>Salvataggio come amministratore non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>GameCopy</name>
    <message>
        <source>The game reads the copy in %1: Vantrel opens that one.

Use the Program Files file instead?</source>
        <translation>Il gioco legge la copia in %1: Vantrel apre quella.

Usare invece il file in Program Files?</translation>
    </message>
    <message>
        <source>Opened the game&apos;s copy in VirtualStore</source>
        <translation>Aperta la copia del gioco in VirtualStore</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Input numerico non valido</translation>
    </message>
    <message>
        <source>Champions League:</source>
        <translation>Champions League:</translation>
    </message>
    <message>
        <source>Cup Winners Cup:</source>
        <translation>Coppa delle Coppe:</translation>
    </message>
    <message>
        <source>UEFA Cup:</source>
        <translation>Coppa UEFA:</translation>
    </message>
    <message>
        <source>InterToto Cup:</source>
        <translation>Coppa Intertoto:</translation>
    </message>
    <message>
        <source>Unknown:</source>
        <translation>Sconosciuto:</translation>
    </message>
    <message>
        <source>Champions League</source>
        <translation>Champions League</translation>
    </message>
    <message>
        <source>Cup Winners Cup</source>
        <translation>Coppa delle Coppe</translation>
    </message>
    <message>
        <source>UEFA Cup</source>
        <translation>Coppa UEFA</translation>
    </message>
    <message>
        <source>InterToto Cup</source>
        <translation>Coppa Intertoto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>%1 / %2 / place %3</source>
        <translation>%1 / %2 / posto %3</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>The file may be damaged</source>
        <translation>Il file potrebbe essere danneggiato</translation>
    </message>
    <message>
        <source>The file may be damaged: writing it failed (%1) and its old content could not be put back.</source>
        <translation>Il file potrebbe essere danneggiato: la scrittura non è riuscita (%1) e il contenuto precedente non è stato ripristinato.</translation>
    </message>
    <message>
        <source>A copy of the old content is in %1</source>
        <translation>Una copia del contenuto precedente è in %1</translation>
    </message>
    <message>
        <source>No copy of the old content could be kept</source>
        <translation>Non è stato possibile conservare una copia del contenuto precedente</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>vantrel::TAboutForm</name>
    <message>
        <source>About Vantrel</source>
        <translation>Informazioni su Vantrel</translation>
    </message>
    <message>
        <source>Version: %1 Final Release</source>
        <translation>Versione: %1 finale</translation>
    </message>
    <message>
        <source>The Vantrel team</source>
        <translation>Il team di Vantrel</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <translation>Software libero sotto la GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later.</source>
        <translation>versione 3 o successiva.</translation>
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
        <translation>Manuale: il README e vantrel-cli help</translation>
    </message>
    <message>
        <source>Manual: man vantrel, and the README</source>
        <translation>Manuale: man vantrel e il README</translation>
    </message>
</context>
<context>
    <name>vantrel::TFindForm</name>
    <message>
        <source>Find a Club</source>
        <translation>Trova una squadra</translation>
    </message>
    <message>
        <source>&amp;Club (any case, accents optional):</source>
        <translation>&amp;Squadra (maiuscole e accenti indifferenti):</translation>
    </message>
    <message>
        <source>Club to find</source>
        <translation>Squadra da trovare</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trova</translation>
    </message>
</context>
<context>
    <name>vantrel::THistoryForm</name>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>found on disk</source>
        <translation>trovata sul disco</translation>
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
        <translation>nessun posto cambiato</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Cronologia di %1</translation>
    </message>
    <message>
        <source>Versions kept of %1, newest first:</source>
        <translation>Versioni conservate di %1, dalla più recente:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>the first version kept</source>
        <translation>la prima versione conservata</translation>
    </message>
    <message>
        <source>No version is kept yet: the first save keeps the file as it is on disk, and what it writes.</source>
        <translation>Nessuna versione ancora conservata: il primo salvataggio conserva il file com’è sul disco e ciò che scrive.</translation>
    </message>
</context>
<context>
    <name>vantrel::TMainForm</name>
    <message>
        <source>Nations</source>
        <translation>Nazioni</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Nation:</source>
        <translation>Nazione:</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, posto %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Open euro.cfg</source>
        <translation>Apri euro.cfg</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Nation: %1</source>
        <translation>Nazione: %1</translation>
    </message>
    <message>
        <source>%1 holds characters euro.cfg cannot store</source>
        <translation>%1 contiene caratteri che euro.cfg non può memorizzare</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>was not loaded: its last load failed.
Save the places shown over it?</source>
        <translation>non è stato caricato: l&apos;ultimo caricamento non è riuscito.
Sovrascriverlo con i posti mostrati?</translation>
    </message>
    <message>
        <source>has been changed by another program since Vantrel loaded or saved it.

Save over it?</source>
        <translation>è stato modificato da un altro programma da quando Vantrel l&apos;ha caricato o salvato.

Sovrascriverlo?</translation>
    </message>
    <message>
        <source>has been deleted or can no longer be read since Vantrel loaded or saved it.

Save over it?</source>
        <translation>è stato eliminato o non è più leggibile da quando Vantrel l&apos;ha caricato o salvato.

Salvare comunque?</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>This file has lost the ends of its lines, so the game reads no clubs from it and every place shows empty.

Read it anyway and mend the line ends on Save? Every club is kept.</source>
        <translation>Questo file ha perso i fine riga, quindi il gioco non vi legge alcuna squadra e tutti i posti appaiono vuoti.

Leggerlo comunque e correggere i fine riga al salvataggio? Tutte le squadre vengono conservate.</translation>
    </message>
    <message>
        <source>line %1 ends in CR without LF</source>
        <translation>la riga %1 termina con CR senza LF</translation>
    </message>
    <message>
        <source>line %1 ends in LF without CR</source>
        <translation>la riga %1 termina con LF senza CR</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) in %1</source>
        <translation>un segno di fine file (byte 0x1A) in %1</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) on line %1</source>
        <translation>un segno di fine file (byte 0x1A) alla riga %1</translation>
    </message>
    <message>
        <source>line %1 is not the heading %2</source>
        <translation>la riga %1 non è l&apos;intestazione %2</translation>
    </message>
    <message>
        <source>line %1 is not empty</source>
        <translation>la riga %1 non è vuota</translation>
    </message>
    <message>
        <source>text after line 107, on line %1</source>
        <translation>testo dopo la riga 107, alla riga %1</translation>
    </message>
    <message>
        <source>it is not a euro.cfg: no nation&apos;s heading stands where the game looks for it</source>
        <translation>non è un euro.cfg: nessuna intestazione di nazione si trova dove il gioco la cerca</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>e altro ancora</translation>
    </message>
    <message>
        <source>The game does not read all of this file: %1.

The places show what the game reads. A save writes just those, in the game&apos;s layout, and loses the rest of the file.</source>
        <translation>Il gioco non legge tutto questo file: %1.

I posti mostrano ciò che il gioco legge. Un salvataggio scrive solo quelli, nel formato del gioco, e il resto del file va perso.</translation>
    </message>
    <message>
        <source>The game reads no clubs from this file, because its lines have lost their ends, but the file still holds them. Saving now writes every place empty over them.

Save anyway?</source>
        <translation>Il gioco non legge alcuna squadra da questo file, perché le sue righe hanno perso i fine riga, ma il file le contiene ancora. Salvare ora scrive tutti i posti vuoti sopra di esse.

Salvare comunque?</translation>
    </message>
    <message>
        <source>Saving loses what the game does not read of this file: %1.

Save anyway?</source>
        <translation>Salvando si perde ciò che il gioco non legge di questo file: %1.

Salvare comunque?</translation>
    </message>
    <message>
        <source>line %1 ends in CR CR LF</source>
        <translation>la riga %1 termina con CR CR LF</translation>
    </message>
    <message>
        <source>Its line ends were converted twice</source>
        <translation>I suoi fine riga sono stati convertiti due volte</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Cronologia...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ri&amp;peti</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Ri&amp;peti %1</translation>
    </message>
    <message>
        <source>Apply Changes to %1</source>
        <translation>Applica a %1</translation>
    </message>
    <message>
        <source>The history could not be kept: %1</source>
        <translation>Impossibile conservare la cronologia: %1</translation>
    </message>
    <message>
        <source>Open a euro.cfg first: the history is kept per file</source>
        <translation>Aprire prima un euro.cfg: la cronologia è tenuta per file</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Ripristina la versione %1</translation>
    </message>
    <message>
        <source>Version %1 restored from the history; Save writes it</source>
        <translation>Versione %1 ripristinata dalla cronologia; Salva la scrive</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of %1?</source>
        <translation>Ripristinare le modifiche non salvate del %1?</translation>
    </message>
    <message>
        <source>The file has changed on disk since then.</source>
        <translation>Il file è stato modificato sul disco nel frattempo.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Ripristina modifiche non salvate</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>Scegli %1</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Trova...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Trova p&amp;recedente</translation>
    </message>
    <message>
        <source>No club holds &quot;%1&quot;</source>
        <translation>Nessuna squadra contiene «%1»</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 di %2: %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 is also %2</source>
        <translation>%1 occupa anche %2</translation>
    </message>
    <message>
        <source>The applied changes are not saved, and they cannot be kept for the next start: %1.

Save them now?</source>
        <translation>Le modifiche applicate non sono salvate e non possono essere conservate per il prossimo avvio: %1.

Salvarle ora?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versione %2</translation>
    </message>
    <message>
        <source>its lines end in LF without CR</source>
        <translation>le sue righe terminano con LF senza CR</translation>
    </message>
    <message>
        <source>its line ends were converted twice (CR CR LF)</source>
        <translation>i suoi fine riga sono stati convertiti due volte (CR CR LF)</translation>
    </message>
    <message>
        <source>it was saved as UTF-8, so the game shows each accented letter as two other characters</source>
        <translation>è stato salvato come UTF-8, quindi il gioco mostra ogni lettera accentata come due altri caratteri</translation>
    </message>
    <message>
        <source>%1 from line %2 to %3</source>
        <translation>%1 dalla riga %2 alla %3</translation>
    </message>
    <message>
        <source>lines were inserted or deleted, so these nations moved: %1</source>
        <translation>sono state inserite o cancellate righe, quindi queste nazioni si sono spostate: %1</translation>
    </message>
    <message>
        <source>%1 lost or gained a line among its places: %2 may be off</source>
        <translation>%1 ha perso o guadagnato una riga tra i suoi posti: %2 potrebbe essere sbagliato</translation>
    </message>
    <message>
        <source>A text editor has changed this file, so the game does not read it as it was made: %1.

Mend it? Yes reads it as it was made, and the first Save writes it so. No keeps what the game reads.</source>
        <translation>Un editor di testo ha modificato questo file, quindi il gioco non lo legge come era stato fatto: %1.

Ripararlo? Sì lo legge come era stato fatto, e il primo salvataggio lo scrive così. No mantiene ciò che legge il gioco.</translation>
    </message>
    <message>
        <source>Saved. An earlier save left a copy of older content beside the file, kept nowhere else: %1

Look at it, then delete it.</source>
        <translation>Salvato. Un salvataggio precedente ha lasciato accanto al file una copia di un contenuto più vecchio, che non si trova altrove: %1

Controllala, poi eliminala.</translation>
    </message>
    <message>
        <source>Unsaved changes of %1 restored</source>
        <translation>Modifiche non salvate del %1 ripristinate</translation>
    </message>
    <message>
        <source>the text no place holds is left out, on line %1</source>
        <translation>il testo che nessun posto contiene viene tralasciato, alla riga %1</translation>
    </message>
</context>
<context>
    <name>vantrel::TRefusedTip</name>
    <message>
        <source>A line break (CR) cannot be stored: it would end the place&apos;s line in euro.cfg.</source>
        <translation>Un ritorno a capo (CR) non può essere salvato: terminerebbe la riga del posto in euro.cfg.</translation>
    </message>
    <message>
        <source>The character 0x1A cannot be stored: it would end the data of euro.cfg.</source>
        <translation>Il carattere 0x1A non può essere salvato: terminerebbe i dati di euro.cfg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) cannot be stored: it is not in Windows-1252, the character set euro.cfg is stored in.</source>
        <translation>«%1» (%2) non può essere salvato: non è in Windows-1252, il set di caratteri di euro.cfg.</translation>
    </message>
    <message>
        <source>A line break (LF) cannot be stored: the game would show it inside the club&apos;s name.</source>
        <translation>Un ritorno a capo (LF) non può essere salvato: il gioco lo mostrerebbe nel nome della squadra.</translation>
    </message>
</context>
</TS>
