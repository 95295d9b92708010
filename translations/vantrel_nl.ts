<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ElevatedSave</name>
    <message>
        <source>Windows does not let you change this file: its folder (Program Files, for one) takes changes from an administrator only, or another program holds the file.

Save it as administrator? Windows asks for an administrator&apos;s consent first.</source>
        <translation>Windows laat u dit bestand niet wijzigen: de map ervan (Program Files, bijvoorbeeld) neemt alleen wijzigingen van een beheerder aan, of een ander programma houdt het bestand vast.

Als beheerder opslaan? Windows vraagt eerst om toestemming van een beheerder.</translation>
    </message>
    <message>
        <source>Save as administrator</source>
        <translation>Als beheerder opslaan</translation>
    </message>
    <message>
        <source>Saving as administrator failed: no temporary file could be written.</source>
        <translation>Opslaan als beheerder is mislukt: er kon geen tijdelijk bestand worden geschreven.</translation>
    </message>
    <message>
        <source>No administrator&apos;s consent was given: nothing was saved.</source>
        <translation>Er is geen toestemming van een beheerder gegeven: er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>vantrel-cli.exe could not be started (Windows error %1).</source>
        <translation>vantrel-cli.exe kon niet worden gestart (Windows-fout %1).</translation>
    </message>
    <message>
        <source>vantrel-cli.exe ended with exit status %1.</source>
        <translation>vantrel-cli.exe eindigde met afsluitstatus %1.</translation>
    </message>
    <message>
        <source>Saving as administrator failed: %1</source>
        <translation>Opslaan als beheerder is mislukt: %1</translation>
    </message>
</context>
<context>
    <name>GameCopy</name>
    <message>
        <source>The game reads the copy in %1: Vantrel opens that one.

Use the Program Files file instead?</source>
        <translation>Het spel leest de kopie in %1: Vantrel opent die.

In plaats daarvan het bestand in Program Files gebruiken?</translation>
    </message>
    <message>
        <source>Opened the game&apos;s copy in VirtualStore</source>
        <translation>De kopie van het spel in VirtualStore is geopend</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lezen voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ongeldige numerieke invoer</translation>
    </message>
    <message>
        <source>Champions League:</source>
        <translation>Champions League:</translation>
    </message>
    <message>
        <source>Cup Winners Cup:</source>
        <translation>Europacup II:</translation>
    </message>
    <message>
        <source>UEFA Cup:</source>
        <translation>UEFA Cup:</translation>
    </message>
    <message>
        <source>InterToto Cup:</source>
        <translation>Intertoto Cup:</translation>
    </message>
    <message>
        <source>Unknown:</source>
        <translation>Onbekend:</translation>
    </message>
    <message>
        <source>Champions League</source>
        <translation>Champions League</translation>
    </message>
    <message>
        <source>Cup Winners Cup</source>
        <translation>Europacup II</translation>
    </message>
    <message>
        <source>UEFA Cup</source>
        <translation>UEFA Cup</translation>
    </message>
    <message>
        <source>InterToto Cup</source>
        <translation>Intertoto Cup</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>%1 / %2 / place %3</source>
        <translation>%1 / %2 / plaats %3</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-fout %1</translation>
    </message>
    <message>
        <source>The file may be damaged</source>
        <translation>Het bestand is mogelijk beschadigd</translation>
    </message>
    <message>
        <source>The file may be damaged: writing it failed (%1) and its old content could not be put back.</source>
        <translation>Het bestand is mogelijk beschadigd: schrijven is mislukt (%1) en de oude inhoud kon niet worden teruggezet.</translation>
    </message>
    <message>
        <source>A copy of the old content is in %1</source>
        <translation>Een kopie van de oude inhoud staat in %1</translation>
    </message>
    <message>
        <source>No copy of the old content could be kept</source>
        <translation>Er kon geen kopie van de oude inhoud worden bewaard</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>vantrel::TAboutForm</name>
    <message>
        <source>About Vantrel</source>
        <translation>Over Vantrel</translation>
    </message>
    <message>
        <source>Version: %1 Final Release</source>
        <translation>Versie: %1 definitieve uitgave</translation>
    </message>
    <message>
        <source>The Vantrel team</source>
        <translation>Het Vantrel-team</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <translation>Vrije software onder de GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later.</source>
        <translation>versie 3 of later.</translation>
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
        <translation>Handleiding: de README en vantrel-cli help</translation>
    </message>
    <message>
        <source>Manual: man vantrel, and the README</source>
        <translation>Handleiding: man vantrel en de README</translation>
    </message>
</context>
<context>
    <name>vantrel::TFindForm</name>
    <message>
        <source>Find a Club</source>
        <translation>Een club zoeken</translation>
    </message>
    <message>
        <source>&amp;Club (any case, accents optional):</source>
        <translation>&amp;Club (hoofdletters en accenten doen er niet toe):</translation>
    </message>
    <message>
        <source>Club to find</source>
        <translation>Te zoeken club</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Zoeken</translation>
    </message>
</context>
<context>
    <name>vantrel::THistoryForm</name>
    <message>
        <source>(empty)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <source>found on disk</source>
        <translation>op schijf aangetroffen</translation>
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
        <translation>geen plaats gewijzigd</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Geschiedenis van %1</translation>
    </message>
    <message>
        <source>Versions kept of %1, newest first:</source>
        <translation>Bewaarde versies van %1, nieuwste eerst:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versies</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Wijzigingen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>the first version kept</source>
        <translation>de eerste bewaarde versie</translation>
    </message>
    <message>
        <source>No version is kept yet: the first save keeps the file as it is on disk, and what it writes.</source>
        <translation>Nog geen versie bewaard: de eerste keer opslaan bewaart het bestand zoals het op schijf staat, en wat er geschreven wordt.</translation>
    </message>
</context>
<context>
    <name>vantrel::TMainForm</name>
    <message>
        <source>Nations</source>
        <translation>Landen</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Nation:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, plaats %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Open euro.cfg</source>
        <translation>euro.cfg openen</translation>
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
        <translation>%1 bevat tekens die euro.cfg niet kan opslaan</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>was not loaded: its last load failed.
Save the places shown over it?</source>
        <translation>is niet geladen: het laatste laden is mislukt.
Overschrijven met de getoonde plaatsen?</translation>
    </message>
    <message>
        <source>has been changed by another program since Vantrel loaded or saved it.

Save over it?</source>
        <translation>is door een ander programma gewijzigd sinds Vantrel het heeft geladen of opgeslagen.

Overschrijven?</translation>
    </message>
    <message>
        <source>has been deleted or can no longer be read since Vantrel loaded or saved it.

Save over it?</source>
        <translation>is verwijderd of niet meer leesbaar sinds Vantrel het heeft geladen of opgeslagen.

Toch opslaan?</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>This file has lost the ends of its lines, so the game reads no clubs from it and every place shows empty.

Read it anyway and mend the line ends on Save? Every club is kept.</source>
        <translation>Dit bestand is de einden van zijn regels kwijt, dus het spel leest er geen clubs uit en alle plaatsen zijn leeg.

Toch lezen en de regeleinden bij het opslaan herstellen? Alle clubs blijven behouden.</translation>
    </message>
    <message>
        <source>line %1 ends in CR without LF</source>
        <translation>regel %1 eindigt op CR zonder LF</translation>
    </message>
    <message>
        <source>line %1 ends in LF without CR</source>
        <translation>regel %1 eindigt op LF zonder CR</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) in %1</source>
        <translation>een bestandseindeteken (byte 0x1A) in %1</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) on line %1</source>
        <translation>een bestandseindeteken (byte 0x1A) op regel %1</translation>
    </message>
    <message>
        <source>line %1 is not the heading %2</source>
        <translation>regel %1 is niet de kop %2</translation>
    </message>
    <message>
        <source>line %1 is not empty</source>
        <translation>regel %1 is niet leeg</translation>
    </message>
    <message>
        <source>text after line 107, on line %1</source>
        <translation>tekst na regel 107, op regel %1</translation>
    </message>
    <message>
        <source>it is not a euro.cfg: no nation&apos;s heading stands where the game looks for it</source>
        <translation>het is geen euro.cfg: er staat geen landkop waar het spel die zoekt</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>en meer</translation>
    </message>
    <message>
        <source>The game does not read all of this file: %1.

The places show what the game reads. A save writes just those, in the game&apos;s layout, and loses the rest of the file.</source>
        <translation>Het spel leest niet alles uit dit bestand: %1.

De plaatsen tonen wat het spel leest. Opslaan schrijft alleen dat, in de indeling van het spel, en de rest van het bestand gaat verloren.</translation>
    </message>
    <message>
        <source>The game reads no clubs from this file, because its lines have lost their ends, but the file still holds them. Saving now writes every place empty over them.

Save anyway?</source>
        <translation>Het spel leest geen clubs uit dit bestand, omdat de regels hun einden kwijt zijn, maar het bestand bevat ze nog. Nu opslaan schrijft alle plaatsen leeg eroverheen.

Toch opslaan?</translation>
    </message>
    <message>
        <source>Saving loses what the game does not read of this file: %1.

Save anyway?</source>
        <translation>Bij het opslaan gaat verloren wat het spel niet uit dit bestand leest: %1.

Toch opslaan?</translation>
    </message>
    <message>
        <source>line %1 ends in CR CR LF</source>
        <translation>regel %1 eindigt op CR CR LF</translation>
    </message>
    <message>
        <source>Its line ends were converted twice</source>
        <translation>De regeleinden zijn twee keer omgezet</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Geschiedenis...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>Apply Changes to %1</source>
        <translation>Toepassen op %1</translation>
    </message>
    <message>
        <source>The history could not be kept: %1</source>
        <translation>De geschiedenis kon niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>Open a euro.cfg first: the history is kept per file</source>
        <translation>Open eerst een euro.cfg: de geschiedenis wordt per bestand bijgehouden</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Versie %1 herstellen</translation>
    </message>
    <message>
        <source>Version %1 restored from the history; Save writes it</source>
        <translation>Versie %1 hersteld uit de geschiedenis; Opslaan schrijft haar</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of %1?</source>
        <translation>De niet-opgeslagen wijzigingen van %1 herstellen?</translation>
    </message>
    <message>
        <source>The file has changed on disk since then.</source>
        <translation>Het bestand is sindsdien op schijf gewijzigd.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Niet-opgeslagen wijzigingen herstellen</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>%1 kiezen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Zoeken...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Vol&amp;gende zoeken</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Vo&amp;rige zoeken</translation>
    </message>
    <message>
        <source>No club holds &quot;%1&quot;</source>
        <translation>Geen club bevat &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 van %2: %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 is also %2</source>
        <translation>%1 staat ook op %2</translation>
    </message>
    <message>
        <source>The applied changes are not saved, and they cannot be kept for the next start: %1.

Save them now?</source>
        <translation>De toegepaste wijzigingen zijn niet opgeslagen en kunnen niet worden bewaard voor de volgende start: %1.

Nu opslaan?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versie %2</translation>
    </message>
    <message>
        <source>its lines end in LF without CR</source>
        <translation>de regels eindigen op LF zonder CR</translation>
    </message>
    <message>
        <source>its line ends were converted twice (CR CR LF)</source>
        <translation>de regeleinden zijn twee keer omgezet (CR CR LF)</translation>
    </message>
    <message>
        <source>it was saved as UTF-8, so the game shows each accented letter as two other characters</source>
        <translation>het is opgeslagen als UTF-8, dus het spel toont elke letter met accent als twee andere tekens</translation>
    </message>
    <message>
        <source>%1 from line %2 to %3</source>
        <translation>%1 van regel %2 naar %3</translation>
    </message>
    <message>
        <source>lines were inserted or deleted, so these nations moved: %1</source>
        <translation>er zijn regels ingevoegd of verwijderd, dus deze landen zijn verschoven: %1</translation>
    </message>
    <message>
        <source>%1 lost or gained a line among its places: %2 may be off</source>
        <translation>%1 heeft een regel verloren of gewonnen tussen zijn plaatsen: %2 kan verkeerd staan</translation>
    </message>
    <message>
        <source>A text editor has changed this file, so the game does not read it as it was made: %1.

Mend it? Yes reads it as it was made, and the first Save writes it so. No keeps what the game reads.</source>
        <translation>Een teksteditor heeft dit bestand gewijzigd, dus het spel leest het niet zoals het gemaakt is: %1.

Herstellen? Ja leest het zoals het gemaakt is, en de eerste keer opslaan schrijft het zo. Nee houdt wat het spel leest.</translation>
    </message>
    <message>
        <source>Saved. An earlier save left a copy of older content beside the file, kept nowhere else: %1

Look at it, then delete it.</source>
        <translation>Opgeslagen. Een eerdere opslag liet naast het bestand een kopie van oudere inhoud achter die nergens anders bewaard is: %1

Bekijk die en verwijder hem daarna.</translation>
    </message>
    <message>
        <source>Unsaved changes of %1 restored</source>
        <translation>Niet-opgeslagen wijzigingen van %1 hersteld</translation>
    </message>
    <message>
        <source>the text no place holds is left out, on line %1</source>
        <translation>de tekst die geen plaats bevat, valt weg, op regel %1</translation>
    </message>
</context>
<context>
    <name>vantrel::TRefusedTip</name>
    <message>
        <source>A line break (CR) cannot be stored: it would end the place&apos;s line in euro.cfg.</source>
        <translation>Een regeleinde (CR) kan niet worden opgeslagen: het zou de regel van de plaats in euro.cfg beëindigen.</translation>
    </message>
    <message>
        <source>The character 0x1A cannot be stored: it would end the data of euro.cfg.</source>
        <translation>Het teken 0x1A kan niet worden opgeslagen: het zou de gegevens van euro.cfg beëindigen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) cannot be stored: it is not in Windows-1252, the character set euro.cfg is stored in.</source>
        <translation>‘%1’ (%2) kan niet worden opgeslagen: het staat niet in Windows-1252, de tekenset van euro.cfg.</translation>
    </message>
    <message>
        <source>A line break (LF) cannot be stored: the game would show it inside the club&apos;s name.</source>
        <translation>Een regeleinde (LF) kan niet worden opgeslagen: het spel zou het in de naam van de club tonen.</translation>
    </message>
</context>
</TS>
