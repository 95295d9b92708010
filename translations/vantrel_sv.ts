<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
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
        <source>I/O error %1</source>
        <translation>I/O-fel %1</translation>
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
        <source>Home page: %1</source>
        <translation>Webbplats: %1</translation>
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
</context>
</TS>
