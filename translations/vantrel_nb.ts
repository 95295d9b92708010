<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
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
        <source>Home page: %1</source>
        <translation>Nettside: %1</translation>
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
        <source>has LF line ends and no CR, so the game reads no places from it: every place shows empty, and a save would write them empty.

Read it with LF line ends? A save then writes it with the game&apos;s CR LF line ends, every club kept.</source>
        <translation>har LF-linjeskift og ingen CR, så spillet leser ingen plasser fra den: alle plasser vises tomme, og lagring ville skrive dem tomme.

Lese den med LF-linjeskift? Lagring skriver den da med spillets CR LF-linjeskift, alle klubber beholdt.</translation>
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
        <source>The unsaved changes of %1 restored; Save writes them</source>
        <translation>De ulagrede endringene fra %1 er gjenopprettet; Lagre skriver dem</translation>
    </message>
</context>
</TS>
