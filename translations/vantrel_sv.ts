<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>ElevatedSave</name>
    <message>
        <source>Windows does not let you change this file: its folder (Program Files, for one) takes changes from an administrator only, or another program holds the file.

Save it as administrator? Windows asks for an administrator&apos;s consent first.</source>
        <translation>Windows låter dig inte ändra den här filen: dess mapp (till exempel Program Files) tar bara emot ändringar från en administratör, eller så håller ett annat program filen.

Spara den som administratör? Windows ber först om en administratörs medgivande.</translation>
    </message>
    <message>
        <source>Save as administrator</source>
        <translation>Spara som administratör</translation>
    </message>
    <message>
        <source>Saving as administrator failed: no temporary file could be written.</source>
        <translation>Det gick inte att spara som administratör: ingen tillfällig fil kunde skrivas.</translation>
    </message>
    <message>
        <source>No administrator&apos;s consent was given: nothing was saved.</source>
        <translation>Ingen administratör gav sitt medgivande: ingenting sparades.</translation>
    </message>
    <message>
        <source>vantrel-cli.exe could not be started (Windows error %1).</source>
        <translation>vantrel-cli.exe kunde inte startas (Windows-fel %1).</translation>
    </message>
    <message>
        <source>vantrel-cli.exe ended with exit status %1.</source>
        <translation>vantrel-cli.exe avslutades med status %1.</translation>
    </message>
    <message>
        <source>Saving as administrator failed: %1</source>
        <translation>Det gick inte att spara som administratör: %1</translation>
    </message>
</context>
<context>
    <name>GameCopy</name>
    <message>
        <source>The game reads the copy in %1: Vantrel opens that one.

Use the Program Files file instead?</source>
        <translation>Spelet läser kopian i %1: Vantrel öppnar den.

Använda filen i Program Files i stället?</translation>
    </message>
    <message>
        <source>Opened the game&apos;s copy in VirtualStore</source>
        <translation>Spelets kopia i VirtualStore är öppnad</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ogiltigt filnamn</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>För många öppna filer</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Åtkomst till filen nekas</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Läsning efter filens slut</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ogiltig numerisk inmatning</translation>
    </message>
    <message>
        <source>Champions League:</source>
        <translation>Champions League:</translation>
    </message>
    <message>
        <source>Cup Winners Cup:</source>
        <translation>Cupvinnarcupen:</translation>
    </message>
    <message>
        <source>UEFA Cup:</source>
        <translation>Uefacupen:</translation>
    </message>
    <message>
        <source>InterToto Cup:</source>
        <translation>Intertotocupen:</translation>
    </message>
    <message>
        <source>Unknown:</source>
        <translation>Okänd:</translation>
    </message>
    <message>
        <source>Champions League</source>
        <translation>Champions League</translation>
    </message>
    <message>
        <source>Cup Winners Cup</source>
        <translation>Cupvinnarcupen</translation>
    </message>
    <message>
        <source>UEFA Cup</source>
        <translation>Uefacupen</translation>
    </message>
    <message>
        <source>InterToto Cup</source>
        <translation>Intertotocupen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>%1 / %2 / place %3</source>
        <translation>%1 / %2 / plats %3</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-fel %1</translation>
    </message>
    <message>
        <source>The file may be damaged</source>
        <translation>Filen kan vara skadad</translation>
    </message>
    <message>
        <source>The file may be damaged: writing it failed (%1) and its old content could not be put back.</source>
        <translation>Filen kan vara skadad: skrivningen misslyckades (%1) och det gamla innehållet kunde inte återställas.</translation>
    </message>
    <message>
        <source>A copy of the old content is in %1</source>
        <translation>En kopia av det gamla innehållet finns i %1</translation>
    </message>
    <message>
        <source>No copy of the old content could be kept</source>
        <translation>Ingen kopia av det gamla innehållet kunde sparas</translation>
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
        <translation>Spara</translation>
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
        <translation>Version: %1, slutlig utgåva</translation>
    </message>
    <message>
        <source>The Vantrel team</source>
        <translation>Vantrel-teamet</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <translation>Fri programvara under GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later.</source>
        <translation>version 3 eller senare.</translation>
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
        <translation>Handbok: README-filen och vantrel-cli help</translation>
    </message>
    <message>
        <source>Manual: man vantrel, and the README</source>
        <translation>Handbok: man vantrel och README-filen</translation>
    </message>
</context>
<context>
    <name>vantrel::TFindForm</name>
    <message>
        <source>Find a Club</source>
        <translation>Sök en klubb</translation>
    </message>
    <message>
        <source>&amp;Club (any case, accents optional):</source>
        <translation>&amp;Klubb (versaler och accenter spelar ingen roll):</translation>
    </message>
    <message>
        <source>Club to find</source>
        <translation>Klubb att söka</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Sök</translation>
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
        <translation>hittad på disken</translation>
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
        <translation>ingen plats ändrad</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historik för %1</translation>
    </message>
    <message>
        <source>Versions kept of %1, newest first:</source>
        <translation>Sparade versioner av %1, nyaste först:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versioner</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>When</source>
        <translation>När</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Ändringar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Återställ</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan inte läsas</translation>
    </message>
    <message>
        <source>the first version kept</source>
        <translation>den första sparade versionen</translation>
    </message>
    <message>
        <source>No version is kept yet: the first save keeps the file as it is on disk, and what it writes.</source>
        <translation>Ingen version är sparad än: första sparningen behåller filen som den är på disken, och det den skriver.</translation>
    </message>
</context>
<context>
    <name>vantrel::TMainForm</name>
    <message>
        <source>Nations</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Nation:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, plats %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Open euro.cfg</source>
        <translation>Öppna euro.cfg</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Nation: %1</source>
        <translation>Land: %1</translation>
    </message>
    <message>
        <source>%1 holds characters euro.cfg cannot store</source>
        <translation>%1 innehåller tecken som euro.cfg inte kan lagra</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message>
        <source>was not loaded: its last load failed.
Save the places shown over it?</source>
        <translation>lästes inte in: den senaste inläsningen misslyckades.
Skriva över den med de visade platserna?</translation>
    </message>
    <message>
        <source>has been changed by another program since Vantrel loaded or saved it.

Save over it?</source>
        <translation>har ändrats av ett annat program sedan Vantrel läste in eller sparade den.

Skriva över den?</translation>
    </message>
    <message>
        <source>has been deleted or can no longer be read since Vantrel loaded or saved it.

Save over it?</source>
        <translation>har tagits bort eller kan inte längre läsas sedan Vantrel läste in eller sparade den.

Spara ändå?</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Sparar</translation>
    </message>
    <message>
        <source>This file has lost the ends of its lines, so the game reads no clubs from it and every place shows empty.

Read it anyway and mend the line ends on Save? Every club is kept.</source>
        <translation>Den här filen har förlorat slutet på sina rader, så spelet läser inga klubbar ur den och alla platser visas tomma.

Läsa den ändå och laga radsluten när du sparar? Alla klubbar behålls.</translation>
    </message>
    <message>
        <source>line %1 ends in CR without LF</source>
        <translation>rad %1 slutar med CR utan LF</translation>
    </message>
    <message>
        <source>line %1 ends in LF without CR</source>
        <translation>rad %1 slutar med LF utan CR</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) in %1</source>
        <translation>ett filslutstecken (byte 0x1A) i %1</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) on line %1</source>
        <translation>ett filslutstecken (byte 0x1A) på rad %1</translation>
    </message>
    <message>
        <source>line %1 is not the heading %2</source>
        <translation>rad %1 är inte rubriken %2</translation>
    </message>
    <message>
        <source>line %1 is not empty</source>
        <translation>rad %1 är inte tom</translation>
    </message>
    <message>
        <source>text after line 107, on line %1</source>
        <translation>text efter rad 107, på rad %1</translation>
    </message>
    <message>
        <source>it is not a euro.cfg: no nation&apos;s heading stands where the game looks for it</source>
        <translation>det är ingen euro.cfg: ingen landsrubrik står där spelet letar efter den</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>med mera</translation>
    </message>
    <message>
        <source>The game does not read all of this file: %1.

The places show what the game reads. A save writes just those, in the game&apos;s layout, and loses the rest of the file.</source>
        <translation>Spelet läser inte hela den här filen: %1.

Platserna visar det spelet läser. När du sparar skrivs bara det, i spelets upplägg, och resten av filen går förlorad.</translation>
    </message>
    <message>
        <source>The game reads no clubs from this file, because its lines have lost their ends, but the file still holds them. Saving now writes every place empty over them.

Save anyway?</source>
        <translation>Spelet läser inga klubbar ur den här filen, eftersom dess rader har förlorat sina slut, men filen innehåller dem fortfarande. Att spara nu skriver alla platser tomma över dem.

Spara ändå?</translation>
    </message>
    <message>
        <source>Saving loses what the game does not read of this file: %1.

Save anyway?</source>
        <translation>När du sparar går det förlorat som spelet inte läser ur den här filen: %1.

Spara ändå?</translation>
    </message>
    <message>
        <source>line %1 ends in CR CR LF</source>
        <translation>rad %1 slutar med CR CR LF</translation>
    </message>
    <message>
        <source>Its line ends were converted twice</source>
        <translation>Dess radslut har konverterats två gånger</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Slut på minne</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historik...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ångra %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Gör om %1</translation>
    </message>
    <message>
        <source>Apply Changes to %1</source>
        <translation>Verkställ för %1</translation>
    </message>
    <message>
        <source>The history could not be kept: %1</source>
        <translation>Historiken kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>Open a euro.cfg first: the history is kept per file</source>
        <translation>Öppna en euro.cfg först: historiken förs per fil</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Återställ version %1</translation>
    </message>
    <message>
        <source>Version %1 restored from the history; Save writes it</source>
        <translation>Version %1 återställd från historiken; Spara skriver den</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of %1?</source>
        <translation>Återställa de osparade ändringarna från %1?</translation>
    </message>
    <message>
        <source>The file has changed on disk since then.</source>
        <translation>Filen har ändrats på disken sedan dess.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Återställ</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Återställ osparade ändringar</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>Välj %1</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Sök...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Sök &amp;nästa</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Sök &amp;föregående</translation>
    </message>
    <message>
        <source>No club holds &quot;%1&quot;</source>
        <translation>Ingen klubb innehåller ”%1”</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 av %2: %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 och %2</translation>
    </message>
    <message>
        <source>%1 is also %2</source>
        <translation>%1 står också på %2</translation>
    </message>
    <message>
        <source>The applied changes are not saved, and they cannot be kept for the next start: %1.

Save them now?</source>
        <translation>De tillämpade ändringarna är inte sparade och kan inte behållas till nästa start: %1.

Spara dem nu?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <source>its lines end in LF without CR</source>
        <translation>raderna slutar med LF utan CR</translation>
    </message>
    <message>
        <source>its line ends were converted twice (CR CR LF)</source>
        <translation>radsluten har konverterats två gånger (CR CR LF)</translation>
    </message>
    <message>
        <source>it was saved as UTF-8, so the game shows each accented letter as two other characters</source>
        <translation>den sparades som UTF-8, så spelet visar varje bokstav med accent som två andra tecken</translation>
    </message>
    <message>
        <source>%1 from line %2 to %3</source>
        <translation>%1 från rad %2 till %3</translation>
    </message>
    <message>
        <source>lines were inserted or deleted, so these nations moved: %1</source>
        <translation>rader har lagts till eller tagits bort, så de här nationerna har flyttats: %1</translation>
    </message>
    <message>
        <source>%1 lost or gained a line among its places: %2 may be off</source>
        <translation>%1 har tappat eller fått en rad bland sina platser: %2 kan vara fel</translation>
    </message>
    <message>
        <source>A text editor has changed this file, so the game does not read it as it was made: %1.

Mend it? Yes reads it as it was made, and the first Save writes it so. No keeps what the game reads.</source>
        <translation>En textredigerare har ändrat den här filen, så spelet läser den inte som den gjordes: %1.

Laga den? Ja läser den som den gjordes, och första sparningen skriver den så. Nej behåller det spelet läser.</translation>
    </message>
    <message>
        <source>Saved. An earlier save left a copy of older content beside the file, kept nowhere else: %1

Look at it, then delete it.</source>
        <translation>Sparat. En tidigare sparning lämnade en kopia av äldre innehåll bredvid filen, som inte finns någon annanstans: %1

Titta igenom den och ta sedan bort den.</translation>
    </message>
    <message>
        <source>Unsaved changes of %1 restored</source>
        <translation>Osparade ändringar från %1 återställda</translation>
    </message>
    <message>
        <source>the text no place holds is left out, on line %1</source>
        <translation>texten som ingen plats har utelämnas, på rad %1</translation>
    </message>
</context>
<context>
    <name>vantrel::TRefusedTip</name>
    <message>
        <source>A line break (CR) cannot be stored: it would end the place&apos;s line in euro.cfg.</source>
        <translation>En radbrytning (CR) kan inte sparas: den skulle avsluta platsens rad i euro.cfg.</translation>
    </message>
    <message>
        <source>The character 0x1A cannot be stored: it would end the data of euro.cfg.</source>
        <translation>Tecknet 0x1A kan inte sparas: det skulle avsluta innehållet i euro.cfg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) cannot be stored: it is not in Windows-1252, the character set euro.cfg is stored in.</source>
        <translation>”%1” (%2) kan inte sparas: det finns inte i Windows-1252, teckenuppsättningen som euro.cfg sparas i.</translation>
    </message>
    <message>
        <source>A line break (LF) cannot be stored: the game would show it inside the club&apos;s name.</source>
        <translation>En radbrytning (LF) kan inte sparas: spelet skulle visa den inne i klubbens namn.</translation>
    </message>
</context>
</TS>
