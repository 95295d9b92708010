<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>ElevatedSave</name>
    <message>
        <source>Windows does not let you change this file: its folder (Program Files, for one) takes changes from an administrator only, or another program holds the file.

Save it as administrator? Windows asks for an administrator&apos;s consent first.</source>
        <translation>Windows lar deg ikke endre denne filen: mappen (for eksempel Program Files) tar bare imot endringer fra en administrator, eller et annet program holder filen.

Lagre den som administrator? Windows ber først om samtykke fra en administrator.</translation>
    </message>
    <message>
        <source>Save as administrator</source>
        <translation>Lagre som administrator</translation>
    </message>
    <message>
        <source>Saving as administrator failed: no temporary file could be written.</source>
        <translation>Lagring som administrator mislyktes: ingen midlertidig fil kunne skrives.</translation>
    </message>
    <message>
        <source>No administrator&apos;s consent was given: nothing was saved.</source>
        <translation>Ingen administrator ga samtykke: ingenting ble lagret.</translation>
    </message>
    <message>
        <source>vantrel-cli.exe could not be started (Windows error %1).</source>
        <translation>vantrel-cli.exe kunne ikke startes (Windows-feil %1).</translation>
    </message>
    <message>
        <source>vantrel-cli.exe ended with exit status %1.</source>
        <translation>vantrel-cli.exe avsluttet med status %1.</translation>
    </message>
    <message>
        <source>Saving as administrator failed: %1</source>
        <translation>Lagring som administrator mislyktes: %1</translation>
    </message>
</context>
<context>
    <name>GameCopy</name>
    <message>
        <source>The game reads the copy in %1: Vantrel opens that one.

Use the Program Files file instead?</source>
        <translation>Spillet leser kopien i %1: Vantrel åpner den.

Bruke filen i Program Files i stedet?</translation>
    </message>
    <message>
        <source>Opened the game&apos;s copy in VirtualStore</source>
        <translation>Spillets kopi i VirtualStore er åpnet</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>File not found</source>
        <translation>Fant ikke filen</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ugyldig filnavn</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>For mange åpne filer</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Tilgang til filen nektet</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesing forbi slutten av filen</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken er full</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ugyldig numerisk inndata</translation>
    </message>
    <message>
        <source>Champions League:</source>
        <translation>Champions League:</translation>
    </message>
    <message>
        <source>Cup Winners Cup:</source>
        <translation>Cupvinnercupen:</translation>
    </message>
    <message>
        <source>UEFA Cup:</source>
        <translation>UEFA-cupen:</translation>
    </message>
    <message>
        <source>InterToto Cup:</source>
        <translation>Intertotocupen:</translation>
    </message>
    <message>
        <source>Unknown:</source>
        <translation>Ukjent:</translation>
    </message>
    <message>
        <source>Champions League</source>
        <translation>Champions League</translation>
    </message>
    <message>
        <source>Cup Winners Cup</source>
        <translation>Cupvinnercupen</translation>
    </message>
    <message>
        <source>UEFA Cup</source>
        <translation>UEFA-cupen</translation>
    </message>
    <message>
        <source>InterToto Cup</source>
        <translation>Intertotocupen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>%1 / %2 / place %3</source>
        <translation>%1 / %2 / plass %3</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-feil %1</translation>
    </message>
    <message>
        <source>The file may be damaged</source>
        <translation>Filen kan være skadet</translation>
    </message>
    <message>
        <source>The file may be damaged: writing it failed (%1) and its old content could not be put back.</source>
        <translation>Filen kan være skadet: skrivingen mislyktes (%1), og det gamle innholdet kunne ikke settes tilbake.</translation>
    </message>
    <message>
        <source>A copy of the old content is in %1</source>
        <translation>En kopi av det gamle innholdet ligger i %1</translation>
    </message>
    <message>
        <source>No copy of the old content could be kept</source>
        <translation>Det var ikke mulig å ta vare på en kopi av det gamle innholdet</translation>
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
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>vantrel::TAboutForm</name>
    <message>
        <source>About Vantrel</source>
        <translation>Om Vantrel</translation>
    </message>
    <message>
        <source>Version: %1 Final Release</source>
        <translation>Versjon: %1, endelig utgave</translation>
    </message>
    <message>
        <source>The Vantrel team</source>
        <translation>Vantrel-teamet</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <translation>Fri programvare under GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later.</source>
        <translation>versjon 3 eller nyere.</translation>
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
        <translation>Håndbok: README-filen og vantrel-cli help</translation>
    </message>
    <message>
        <source>Manual: man vantrel, and the README</source>
        <translation>Håndbok: man vantrel og README-filen</translation>
    </message>
</context>
<context>
    <name>vantrel::TFindForm</name>
    <message>
        <source>Find a Club</source>
        <translation>Finn en klubb</translation>
    </message>
    <message>
        <source>&amp;Club (any case, accents optional):</source>
        <translation>&amp;Klubb (store/små bokstaver og aksenter spiller ingen rolle):</translation>
    </message>
    <message>
        <source>Club to find</source>
        <translation>Klubb som skal finnes</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Søk</translation>
    </message>
</context>
<context>
    <name>vantrel::THistoryForm</name>
    <message>
        <source>(empty)</source>
        <translation>(tom)</translation>
    </message>
    <message>
        <source>found on disk</source>
        <translation>funnet på disken</translation>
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
        <translation>ingen plass endret</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n til</numerusform>
            <numerusform>og %n til</numerusform>
        </translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historikk for %1</translation>
    </message>
    <message>
        <source>Versions kept of %1, newest first:</source>
        <translation>Lagrede versjoner av %1, nyeste først:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versjoner</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Når</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Endringer</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Gjenopprett</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan ikke leses</translation>
    </message>
    <message>
        <source>the first version kept</source>
        <translation>den første lagrede versjonen</translation>
    </message>
    <message>
        <source>No version is kept yet: the first save keeps the file as it is on disk, and what it writes.</source>
        <translation>Ingen versjon er lagret ennå: første lagring tar vare på filen slik den er på disken, og det den skriver.</translation>
    </message>
</context>
<context>
    <name>vantrel::TMainForm</name>
    <message>
        <source>Nations</source>
        <translation>Nasjoner</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Nation:</source>
        <translation>Nasjon:</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, plass %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fremdrift</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åpne</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Open euro.cfg</source>
        <translation>Åpne euro.cfg</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Nation: %1</source>
        <translation>Nasjon: %1</translation>
    </message>
    <message>
        <source>%1 holds characters euro.cfg cannot store</source>
        <translation>%1 inneholder tegn som euro.cfg ikke kan lagre</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laster inn</translation>
    </message>
    <message>
        <source>was not loaded: its last load failed.
Save the places shown over it?</source>
        <translation>ble ikke lastet inn: den siste innlastingen mislyktes.
Overskrive den med plassene som vises?</translation>
    </message>
    <message>
        <source>has been changed by another program since Vantrel loaded or saved it.

Save over it?</source>
        <translation>er endret av et annet program siden Vantrel lastet den inn eller lagret den.

Overskrive den?</translation>
    </message>
    <message>
        <source>has been deleted or can no longer be read since Vantrel loaded or saved it.

Save over it?</source>
        <translation>er slettet eller kan ikke lenger leses siden Vantrel lastet den inn eller lagret den.

Lagre likevel?</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Lagrer</translation>
    </message>
    <message>
        <source>This file has lost the ends of its lines, so the game reads no clubs from it and every place shows empty.

Read it anyway and mend the line ends on Save? Every club is kept.</source>
        <translation>Denne filen har mistet endene på linjene sine, så spillet leser ingen klubber fra den, og alle plasser vises tomme.

Lese den likevel og reparere linjeskiftene ved lagring? Alle klubber beholdes.</translation>
    </message>
    <message>
        <source>line %1 ends in CR without LF</source>
        <translation>linje %1 slutter med CR uten LF</translation>
    </message>
    <message>
        <source>line %1 ends in LF without CR</source>
        <translation>linje %1 slutter med LF uten CR</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) in %1</source>
        <translation>et filsluttmerke (byte 0x1A) i %1</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) on line %1</source>
        <translation>et filsluttmerke (byte 0x1A) på linje %1</translation>
    </message>
    <message>
        <source>line %1 is not the heading %2</source>
        <translation>linje %1 er ikke overskriften %2</translation>
    </message>
    <message>
        <source>line %1 is not empty</source>
        <translation>linje %1 er ikke tom</translation>
    </message>
    <message>
        <source>text after line 107, on line %1</source>
        <translation>tekst etter linje 107, på linje %1</translation>
    </message>
    <message>
        <source>it is not a euro.cfg: no nation&apos;s heading stands where the game looks for it</source>
        <translation>det er ikke en euro.cfg: ingen nasjonsoverskrift står der spillet leter etter den</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>med mer</translation>
    </message>
    <message>
        <source>The game does not read all of this file: %1.

The places show what the game reads. A save writes just those, in the game&apos;s layout, and loses the rest of the file.</source>
        <translation>Spillet leser ikke hele denne filen: %1.

Plassene viser det spillet leser. Lagring skriver bare det, i spillets oppsett, og resten av filen går tapt.</translation>
    </message>
    <message>
        <source>The game reads no clubs from this file, because its lines have lost their ends, but the file still holds them. Saving now writes every place empty over them.

Save anyway?</source>
        <translation>Spillet leser ingen klubber fra denne filen, fordi linjene har mistet endene sine, men filen inneholder dem fortsatt. Lagring nå skriver alle plasser tomme over dem.

Lagre likevel?</translation>
    </message>
    <message>
        <source>Saving loses what the game does not read of this file: %1.

Save anyway?</source>
        <translation>Lagring mister det spillet ikke leser fra denne filen: %1.

Lagre likevel?</translation>
    </message>
    <message>
        <source>line %1 ends in CR CR LF</source>
        <translation>linje %1 slutter med CR CR LF</translation>
    </message>
    <message>
        <source>Its line ends were converted twice</source>
        <translation>Linjeskiftene er konvertert to ganger</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Ikke nok minne</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historikk...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Angre %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Gjør om %1</translation>
    </message>
    <message>
        <source>Apply Changes to %1</source>
        <translation>Bruk for %1</translation>
    </message>
    <message>
        <source>The history could not be kept: %1</source>
        <translation>Historikken kunne ikke lagres: %1</translation>
    </message>
    <message>
        <source>Open a euro.cfg first: the history is kept per file</source>
        <translation>Åpne en euro.cfg først: historikken føres for hver fil</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Gjenopprett versjon %1</translation>
    </message>
    <message>
        <source>Version %1 restored from the history; Save writes it</source>
        <translation>Versjon %1 gjenopprettet fra historikken; Lagre skriver den</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of %1?</source>
        <translation>Gjenopprette de ulagrede endringene fra %1?</translation>
    </message>
    <message>
        <source>The file has changed on disk since then.</source>
        <translation>Filen er endret på disken siden da.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Gjenopprett</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Gjenopprett ulagrede endringer</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>Velg %1</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Søk...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Søk &amp;neste</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Søk &amp;forrige</translation>
    </message>
    <message>
        <source>No club holds &quot;%1&quot;</source>
        <translation>Ingen klubb inneholder «%1»</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 av %2: %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 og %2</translation>
    </message>
    <message>
        <source>%1 is also %2</source>
        <translation>%1 står også på %2</translation>
    </message>
    <message>
        <source>The applied changes are not saved, and they cannot be kept for the next start: %1.

Save them now?</source>
        <translation>De brukte endringene er ikke lagret, og de kan ikke tas vare på til neste oppstart: %1.

Lagre dem nå?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versjon %2</translation>
    </message>
    <message>
        <source>its lines end in LF without CR</source>
        <translation>linjene slutter med LF uten CR</translation>
    </message>
    <message>
        <source>its line ends were converted twice (CR CR LF)</source>
        <translation>linjeskiftene er konvertert to ganger (CR CR LF)</translation>
    </message>
    <message>
        <source>it was saved as UTF-8, so the game shows each accented letter as two other characters</source>
        <translation>den er lagret som UTF-8, så spillet viser hver bokstav med aksent som to andre tegn</translation>
    </message>
    <message>
        <source>%1 from line %2 to %3</source>
        <translation>%1 fra linje %2 til %3</translation>
    </message>
    <message>
        <source>lines were inserted or deleted, so these nations moved: %1</source>
        <translation>linjer er satt inn eller slettet, så disse nasjonene er flyttet: %1</translation>
    </message>
    <message>
        <source>%1 lost or gained a line among its places: %2 may be off</source>
        <translation>%1 har mistet eller fått en linje blant plassene sine: %2 kan være feil</translation>
    </message>
    <message>
        <source>A text editor has changed this file, so the game does not read it as it was made: %1.

Mend it? Yes reads it as it was made, and the first Save writes it so. No keeps what the game reads.</source>
        <translation>Et tekstprogram har endret denne filen, så spillet ikke leser den slik den ble laget: %1.

Reparere den? Ja leser den slik den ble laget, og den første lagringen skriver den slik. Nei beholder det spillet leser.</translation>
    </message>
    <message>
        <source>Saved. An earlier save left a copy of older content beside the file, kept nowhere else: %1

Look at it, then delete it.</source>
        <translation>Lagret. En tidligere lagring etterlot en kopi av eldre innhold ved siden av filen, som ikke finnes noe annet sted: %1

Se gjennom den, og slett den så.</translation>
    </message>
    <message>
        <source>Unsaved changes of %1 restored</source>
        <translation>Ulagrede endringer fra %1 gjenopprettet</translation>
    </message>
    <message>
        <source>the text no place holds is left out, on line %1</source>
        <translation>teksten som ingen plass har, utelates, på linje %1</translation>
    </message>
</context>
<context>
    <name>vantrel::TRefusedTip</name>
    <message>
        <source>A line break (CR) cannot be stored: it would end the place&apos;s line in euro.cfg.</source>
        <translation>Et linjeskift (CR) kan ikke lagres: det ville avslutte plassens linje i euro.cfg.</translation>
    </message>
    <message>
        <source>The character 0x1A cannot be stored: it would end the data of euro.cfg.</source>
        <translation>Tegnet 0x1A kan ikke lagres: det ville avslutte dataene i euro.cfg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) cannot be stored: it is not in Windows-1252, the character set euro.cfg is stored in.</source>
        <translation>«%1» (%2) kan ikke lagres: det finnes ikke i Windows-1252, tegnsettet euro.cfg lagres i.</translation>
    </message>
    <message>
        <source>A line break (LF) cannot be stored: the game would show it inside the club&apos;s name.</source>
        <translation>Et linjeskift (LF) kan ikke lagres: spillet ville vise det inne i klubbens navn.</translation>
    </message>
</context>
</TS>
