<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>ElevatedSave</name>
    <message>
        <source>Windows does not let you change this file: its folder (Program Files, for one) takes changes from an administrator only, or another program holds the file.

Save it as administrator? Windows asks for an administrator&apos;s consent first.</source>
        <translation>Windows lader dig ikke ændre denne fil: dens mappe (f.eks. Program Files) tager kun imod ændringer fra en administrator, eller et andet program holder filen.

Gem den som administrator? Windows beder først om en administrators samtykke.</translation>
    </message>
    <message>
        <source>Save as administrator</source>
        <translation>Gem som administrator</translation>
    </message>
    <message>
        <source>Saving as administrator failed: no temporary file could be written.</source>
        <translation>At gemme som administrator mislykkedes: ingen midlertidig fil kunne skrives.</translation>
    </message>
    <message>
        <source>No administrator&apos;s consent was given: nothing was saved.</source>
        <translation>Der blev ikke givet en administrators samtykke: intet blev gemt.</translation>
    </message>
    <message>
        <source>vantrel-cli.exe could not be started (Windows error %1).</source>
        <translation>vantrel-cli.exe kunne ikke startes (Windows-fejl %1).</translation>
    </message>
    <message>
        <source>vantrel-cli.exe ended with exit status %1.</source>
        <translation>vantrel-cli.exe sluttede med afslutningsstatus %1.</translation>
    </message>
    <message>
        <source>Saving as administrator failed: %1</source>
        <translation>At gemme som administrator mislykkedes: %1</translation>
    </message>
</context>
<context>
    <name>GameCopy</name>
    <message>
        <source>The game reads the copy in %1: Vantrel opens that one.

Use the Program Files file instead?</source>
        <translation>Spillet læser kopien i %1: Vantrel åbner den.

Brug filen i Program Files i stedet?</translation>
    </message>
    <message>
        <source>Opened the game&apos;s copy in VirtualStore</source>
        <translation>Spillets kopi i VirtualStore er åbnet</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>File not found</source>
        <translation>Filen blev ikke fundet</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ugyldigt filnavn</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>For mange åbne filer</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Adgang til filen nægtet</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Læsning ud over filens slutning</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken er fuld</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ugyldigt numerisk input</translation>
    </message>
    <message>
        <source>Champions League:</source>
        <translation>Champions League:</translation>
    </message>
    <message>
        <source>Cup Winners Cup:</source>
        <translation>Pokalvindernes Europa Cup:</translation>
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
        <translation>Ukendt:</translation>
    </message>
    <message>
        <source>Champions League</source>
        <translation>Champions League</translation>
    </message>
    <message>
        <source>Cup Winners Cup</source>
        <translation>Pokalvindernes Europa Cup</translation>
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
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>%1 / %2 / place %3</source>
        <translation>%1 / %2 / plads %3</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-fejl %1</translation>
    </message>
    <message>
        <source>The file may be damaged</source>
        <translation>Filen kan være beskadiget</translation>
    </message>
    <message>
        <source>The file may be damaged: writing it failed (%1) and its old content could not be put back.</source>
        <translation>Filen kan være beskadiget: skrivningen mislykkedes (%1), og det gamle indhold kunne ikke genskabes.</translation>
    </message>
    <message>
        <source>A copy of the old content is in %1</source>
        <translation>En kopi af det gamle indhold ligger i %1</translation>
    </message>
    <message>
        <source>No copy of the old content could be kept</source>
        <translation>Der kunne ikke gemmes en kopi af det gamle indhold</translation>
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
        <translation>Gem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Version: %1, endelig udgave</translation>
    </message>
    <message>
        <source>The Vantrel team</source>
        <translation>Vantrel-holdet</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <translation>Fri software under GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later.</source>
        <translation>version 3 eller nyere.</translation>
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
        <translation>Vejledning: README-filen og vantrel-cli help</translation>
    </message>
    <message>
        <source>Manual: man vantrel, and the README</source>
        <translation>Vejledning: man vantrel og README-filen</translation>
    </message>
</context>
<context>
    <name>vantrel::TFindForm</name>
    <message>
        <source>Find a Club</source>
        <translation>Find en klub</translation>
    </message>
    <message>
        <source>&amp;Club (any case, accents optional):</source>
        <translation>&amp;Klub (uanset store og små bogstaver og accenter):</translation>
    </message>
    <message>
        <source>Club to find</source>
        <translation>Klub, der skal findes</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Søg</translation>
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
        <translation>fundet på disken</translation>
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
        <translation>ingen plads ændret</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n mere</numerusform>
            <numerusform>og %n mere</numerusform>
        </translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historik for %1</translation>
    </message>
    <message>
        <source>Versions kept of %1, newest first:</source>
        <translation>Gemte versioner af %1, nyeste først:</translation>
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
        <translation>Hvornår</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Af</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Ændringer</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Gendan</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan ikke læses</translation>
    </message>
    <message>
        <source>the first version kept</source>
        <translation>den første gemte version</translation>
    </message>
    <message>
        <source>No version is kept yet: the first save keeps the file as it is on disk, and what it writes.</source>
        <translation>Ingen version er gemt endnu: den første gemning gemmer filen, som den er på disken, og det, den skriver.</translation>
    </message>
</context>
<context>
    <name>vantrel::TMainForm</name>
    <message>
        <source>Nations</source>
        <translation>Lande</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Nation:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, plads %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fremskridt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åbn</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Open euro.cfg</source>
        <translation>Åbn euro.cfg</translation>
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
        <translation>%1 indeholder tegn, som euro.cfg ikke kan gemme</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Indlæser</translation>
    </message>
    <message>
        <source>was not loaded: its last load failed.
Save the places shown over it?</source>
        <translation>blev ikke indlæst: den seneste indlæsning mislykkedes.
Overskriv den med de viste pladser?</translation>
    </message>
    <message>
        <source>has been changed by another program since Vantrel loaded or saved it.

Save over it?</source>
        <translation>er blevet ændret af et andet program, siden Vantrel indlæste eller gemte den.

Overskriv den?</translation>
    </message>
    <message>
        <source>has been deleted or can no longer be read since Vantrel loaded or saved it.

Save over it?</source>
        <translation>er blevet slettet eller kan ikke længere læses, siden Vantrel indlæste eller gemte den.

Gem alligevel?</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Gemmer</translation>
    </message>
    <message>
        <source>This file has lost the ends of its lines, so the game reads no clubs from it and every place shows empty.

Read it anyway and mend the line ends on Save? Every club is kept.</source>
        <translation>Denne fil har mistet enderne på sine linjer, så spillet læser ingen klubber fra den, og alle pladser vises tomme.

Læs den alligevel og ret linjeskiftene, når du gemmer? Alle klubber bevares.</translation>
    </message>
    <message>
        <source>line %1 ends in CR without LF</source>
        <translation>linje %1 ender med CR uden LF</translation>
    </message>
    <message>
        <source>line %1 ends in LF without CR</source>
        <translation>linje %1 ender med LF uden CR</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) in %1</source>
        <translation>et filslutmærke (byte 0x1A) i %1</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) on line %1</source>
        <translation>et filslutmærke (byte 0x1A) på linje %1</translation>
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
        <translation>tekst efter linje 107, på linje %1</translation>
    </message>
    <message>
        <source>it is not a euro.cfg: no nation&apos;s heading stands where the game looks for it</source>
        <translation>det er ikke en euro.cfg: der står ingen landeoverskrift, hvor spillet leder efter den</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>med mere</translation>
    </message>
    <message>
        <source>The game does not read all of this file: %1.

The places show what the game reads. A save writes just those, in the game&apos;s layout, and loses the rest of the file.</source>
        <translation>Spillet læser ikke hele denne fil: %1.

Pladserne viser, hvad spillet læser. Når du gemmer, skrives kun det, i spillets opbygning, og resten af filen går tabt.</translation>
    </message>
    <message>
        <source>The game reads no clubs from this file, because its lines have lost their ends, but the file still holds them. Saving now writes every place empty over them.

Save anyway?</source>
        <translation>Spillet læser ingen klubber fra denne fil, fordi dens linjer har mistet deres ender, men filen indeholder dem stadig. Hvis du gemmer nu, skrives alle pladser tomme oven i dem.

Gem alligevel?</translation>
    </message>
    <message>
        <source>Saving loses what the game does not read of this file: %1.

Save anyway?</source>
        <translation>Når du gemmer, går det tabt, som spillet ikke læser fra denne fil: %1.

Gem alligevel?</translation>
    </message>
    <message>
        <source>line %1 ends in CR CR LF</source>
        <translation>linje %1 ender med CR CR LF</translation>
    </message>
    <message>
        <source>Its line ends were converted twice</source>
        <translation>Dens linjeskift er blevet konverteret to gange</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Ikke nok hukommelse</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historik...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gentag</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Fortryd %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Gentag %1</translation>
    </message>
    <message>
        <source>Apply Changes to %1</source>
        <translation>Anvend for %1</translation>
    </message>
    <message>
        <source>The history could not be kept: %1</source>
        <translation>Historikken kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>Open a euro.cfg first: the history is kept per file</source>
        <translation>Åbn først en euro.cfg: historikken gemmes for hver fil</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Gendan version %1</translation>
    </message>
    <message>
        <source>Version %1 restored from the history; Save writes it</source>
        <translation>Version %1 gendannet fra historikken; Gem skriver den</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of %1?</source>
        <translation>Gendan de ikke gemte ændringer fra %1?</translation>
    </message>
    <message>
        <source>The file has changed on disk since then.</source>
        <translation>Filen er ændret på disken siden da.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Gendan</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Gendan ikke gemte ændringer</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>Vælg %1</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Søg...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Søg &amp;næste</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Søg f&amp;orrige</translation>
    </message>
    <message>
        <source>No club holds &quot;%1&quot;</source>
        <translation>Ingen klub indeholder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 af %2: %3</translation>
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
        <translation>De anvendte ændringer er ikke gemt, og de kan ikke gemmes til næste start: %1.

Gem dem nu?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <source>its lines end in LF without CR</source>
        <translation>dens linjer slutter med LF uden CR</translation>
    </message>
    <message>
        <source>its line ends were converted twice (CR CR LF)</source>
        <translation>dens linjeskift er konverteret to gange (CR CR LF)</translation>
    </message>
    <message>
        <source>it was saved as UTF-8, so the game shows each accented letter as two other characters</source>
        <translation>den er gemt som UTF-8, så spillet viser hvert bogstav med accent som to andre tegn</translation>
    </message>
    <message>
        <source>%1 from line %2 to %3</source>
        <translation>%1 fra linje %2 til %3</translation>
    </message>
    <message>
        <source>lines were inserted or deleted, so these nations moved: %1</source>
        <translation>der er indsat eller slettet linjer, så disse nationer er flyttet: %1</translation>
    </message>
    <message>
        <source>%1 lost or gained a line among its places: %2 may be off</source>
        <translation>%1 har mistet eller fået en linje blandt sine pladser: %2 kan være forkert</translation>
    </message>
    <message>
        <source>A text editor has changed this file, so the game does not read it as it was made: %1.

Mend it? Yes reads it as it was made, and the first Save writes it so. No keeps what the game reads.</source>
        <translation>En teksteditor har ændret denne fil, så spillet ikke læser den, som den blev lavet: %1.

Reparer den? Ja læser den, som den blev lavet, og den første gemning skriver den sådan. Nej beholder det, spillet læser.</translation>
    </message>
    <message>
        <source>Saved. An earlier save left a copy of older content beside the file, kept nowhere else: %1

Look at it, then delete it.</source>
        <translation>Gemt. En tidligere gemning efterlod en kopi af ældre indhold ved siden af filen, som ikke findes andre steder: %1

Se den igennem, og slet den så.</translation>
    </message>
    <message>
        <source>Unsaved changes of %1 restored</source>
        <translation>Ikke-gemte ændringer fra %1 gendannet</translation>
    </message>
    <message>
        <source>the text no place holds is left out, on line %1</source>
        <translation>den tekst, ingen plads har, udelades, på linje %1</translation>
    </message>
</context>
<context>
    <name>vantrel::TRefusedTip</name>
    <message>
        <source>A line break (CR) cannot be stored: it would end the place&apos;s line in euro.cfg.</source>
        <translation>Et linjeskift (CR) kan ikke gemmes: det ville afslutte pladsens linje i euro.cfg.</translation>
    </message>
    <message>
        <source>The character 0x1A cannot be stored: it would end the data of euro.cfg.</source>
        <translation>Tegnet 0x1A kan ikke gemmes: det ville afslutte dataene i euro.cfg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) cannot be stored: it is not in Windows-1252, the character set euro.cfg is stored in.</source>
        <translation>»%1« (%2) kan ikke gemmes: det findes ikke i Windows-1252, det tegnsæt euro.cfg gemmes i.</translation>
    </message>
    <message>
        <source>A line break (LF) cannot be stored: the game would show it inside the club&apos;s name.</source>
        <translation>Et linjeskift (LF) kan ikke gemmes: spillet ville vise det inde i klubbens navn.</translation>
    </message>
</context>
</TS>
