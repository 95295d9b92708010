<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ElevatedSave</name>
    <message>
        <source>Windows does not let you change this file: its folder (Program Files, for one) takes changes from an administrator only, or another program holds the file.

Save it as administrator? Windows asks for an administrator&apos;s consent first.</source>
        <translation>Windows no le deja cambiar este archivo: su carpeta (Program Files, por ejemplo) solo acepta cambios de un administrador, u otro programa tiene el archivo abierto.

¿Guardarlo como administrador? Windows pide antes el consentimiento de un administrador.</translation>
    </message>
    <message>
        <source>Save as administrator</source>
        <translation>Guardar como administrador</translation>
    </message>
    <message>
        <source>Saving as administrator failed: no temporary file could be written.</source>
        <translation>No se pudo guardar como administrador: no se pudo escribir ningún archivo temporal.</translation>
    </message>
    <message>
        <source>No administrator&apos;s consent was given: nothing was saved.</source>
        <translation>No se dio el consentimiento de un administrador: no se guardó nada.</translation>
    </message>
    <message>
        <source>vantrel-cli.exe could not be started (Windows error %1).</source>
        <translation>No se pudo iniciar vantrel-cli.exe (error de Windows %1).</translation>
    </message>
    <message>
        <source>vantrel-cli.exe ended with exit status %1.</source>
        <translation>vantrel-cli.exe terminó con el estado de salida %1.</translation>
    </message>
    <message>
        <source>Saving as administrator failed: %1</source>
        <translation>No se pudo guardar como administrador: %1</translation>
    </message>
</context>
<context>
    <name>GameCopy</name>
    <message>
        <source>The game reads the copy in %1: Vantrel opens that one.

Use the Program Files file instead?</source>
        <translation>El juego lee la copia de %1: Vantrel abre esa.

¿Usar en su lugar el archivo de Program Files?</translation>
    </message>
    <message>
        <source>Opened the game&apos;s copy in VirtualStore</source>
        <translation>Abierta la copia del juego en VirtualStore</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>Champions League:</source>
        <translation>Liga de Campeones:</translation>
    </message>
    <message>
        <source>Cup Winners Cup:</source>
        <translation>Recopa:</translation>
    </message>
    <message>
        <source>UEFA Cup:</source>
        <translation>Copa de la UEFA:</translation>
    </message>
    <message>
        <source>InterToto Cup:</source>
        <translation>Copa Intertoto:</translation>
    </message>
    <message>
        <source>Unknown:</source>
        <translation>Desconocido:</translation>
    </message>
    <message>
        <source>Champions League</source>
        <translation>Liga de Campeones</translation>
    </message>
    <message>
        <source>Cup Winners Cup</source>
        <translation>Recopa</translation>
    </message>
    <message>
        <source>UEFA Cup</source>
        <translation>Copa de la UEFA</translation>
    </message>
    <message>
        <source>InterToto Cup</source>
        <translation>Copa Intertoto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>%1 / %2 / place %3</source>
        <translation>%1 / %2 / plaza %3</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>The file may be damaged</source>
        <translation>Puede que el archivo esté dañado</translation>
    </message>
    <message>
        <source>The file may be damaged: writing it failed (%1) and its old content could not be put back.</source>
        <translation>Puede que el archivo esté dañado: la escritura falló (%1) y no se pudo restaurar su contenido anterior.</translation>
    </message>
    <message>
        <source>A copy of the old content is in %1</source>
        <translation>Hay una copia del contenido anterior en %1</translation>
    </message>
    <message>
        <source>No copy of the old content could be kept</source>
        <translation>No se pudo guardar una copia del contenido anterior</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>vantrel::TAboutForm</name>
    <message>
        <source>About Vantrel</source>
        <translation>Acerca de Vantrel</translation>
    </message>
    <message>
        <source>Version: %1 Final Release</source>
        <translation>Versión: %1 final</translation>
    </message>
    <message>
        <source>The Vantrel team</source>
        <translation>El equipo Vantrel</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <translation>Software libre bajo la GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later.</source>
        <translation>versión 3 o posterior.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>Manual: the README, and vantrel-cli help</source>
        <translation>Manual: el README y vantrel-cli help</translation>
    </message>
    <message>
        <source>Manual: man vantrel, and the README</source>
        <translation>Manual: man vantrel y el README</translation>
    </message>
</context>
<context>
    <name>vantrel::TFindForm</name>
    <message>
        <source>Find a Club</source>
        <translation>Buscar un club</translation>
    </message>
    <message>
        <source>&amp;Club (any case, accents optional):</source>
        <translation>&amp;Club (mayúsculas y acentos opcionales):</translation>
    </message>
    <message>
        <source>Club to find</source>
        <translation>Club que buscar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>vantrel::THistoryForm</name>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>found on disk</source>
        <translation>encontrada en el disco</translation>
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
        <translation>ninguna plaza cambiada</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historial de %1</translation>
    </message>
    <message>
        <source>Versions kept of %1, newest first:</source>
        <translation>Versiones guardadas de %1, la más reciente primero:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>the first version kept</source>
        <translation>la primera versión guardada</translation>
    </message>
    <message>
        <source>No version is kept yet: the first save keeps the file as it is on disk, and what it writes.</source>
        <translation>Aún no hay ninguna versión guardada: al guardar por primera vez se conserva el archivo tal como está en el disco y lo que se escribe.</translation>
    </message>
</context>
<context>
    <name>vantrel::TMainForm</name>
    <message>
        <source>Nations</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Nation:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, plaza %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Open euro.cfg</source>
        <translation>Abrir euro.cfg</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Nation: %1</source>
        <translation>País: %1</translation>
    </message>
    <message>
        <source>%1 holds characters euro.cfg cannot store</source>
        <translation>%1 contiene caracteres que euro.cfg no puede guardar</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>was not loaded: its last load failed.
Save the places shown over it?</source>
        <translation>no se cargó: su última carga falló.
¿Sobrescribirlo con las plazas mostradas?</translation>
    </message>
    <message>
        <source>has been changed by another program since Vantrel loaded or saved it.

Save over it?</source>
        <translation>ha sido modificado por otro programa desde que Vantrel lo cargó o guardó.

¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>has been deleted or can no longer be read since Vantrel loaded or saved it.

Save over it?</source>
        <translation>ha sido eliminado o ya no se puede leer desde que Vantrel lo cargó o guardó.

¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>This file has lost the ends of its lines, so the game reads no clubs from it and every place shows empty.

Read it anyway and mend the line ends on Save? Every club is kept.</source>
        <translation>Este archivo ha perdido los finales de sus líneas, así que el juego no lee ningún club y todas las plazas aparecen vacías.

¿Leerlo de todos modos y reparar los finales de línea al guardar? Se conservan todos los clubes.</translation>
    </message>
    <message>
        <source>line %1 ends in CR without LF</source>
        <translation>la línea %1 termina en CR sin LF</translation>
    </message>
    <message>
        <source>line %1 ends in LF without CR</source>
        <translation>la línea %1 termina en LF sin CR</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) in %1</source>
        <translation>una marca de fin de archivo (byte 0x1A) en %1</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) on line %1</source>
        <translation>una marca de fin de archivo (byte 0x1A) en la línea %1</translation>
    </message>
    <message>
        <source>line %1 is not the heading %2</source>
        <translation>la línea %1 no es el encabezado %2</translation>
    </message>
    <message>
        <source>line %1 is not empty</source>
        <translation>la línea %1 no está vacía</translation>
    </message>
    <message>
        <source>text after line 107, on line %1</source>
        <translation>texto después de la línea 107, en la línea %1</translation>
    </message>
    <message>
        <source>it is not a euro.cfg: no nation&apos;s heading stands where the game looks for it</source>
        <translation>no es un euro.cfg: ningún encabezado de país está donde el juego lo busca</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>y más</translation>
    </message>
    <message>
        <source>The game does not read all of this file: %1.

The places show what the game reads. A save writes just those, in the game&apos;s layout, and loses the rest of the file.</source>
        <translation>El juego no lee todo este archivo: %1.

Las plazas muestran lo que lee el juego. Al guardar se escribe solo eso, con la disposición del juego, y se pierde el resto del archivo.</translation>
    </message>
    <message>
        <source>The game reads no clubs from this file, because its lines have lost their ends, but the file still holds them. Saving now writes every place empty over them.

Save anyway?</source>
        <translation>El juego no lee ningún club de este archivo porque sus líneas han perdido sus finales, pero el archivo todavía los contiene. Guardar ahora escribe todas las plazas vacías encima.

¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Saving loses what the game does not read of this file: %1.

Save anyway?</source>
        <translation>Al guardar se pierde lo que el juego no lee de este archivo: %1.

¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>line %1 ends in CR CR LF</source>
        <translation>la línea %1 termina en CR CR LF</translation>
    </message>
    <message>
        <source>Its line ends were converted twice</source>
        <translation>Sus finales de línea se convirtieron dos veces</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Apply Changes to %1</source>
        <translation>Aplicar en %1</translation>
    </message>
    <message>
        <source>The history could not be kept: %1</source>
        <translation>No se pudo guardar el historial: %1</translation>
    </message>
    <message>
        <source>Open a euro.cfg first: the history is kept per file</source>
        <translation>Abra primero un euro.cfg: el historial se guarda por archivo</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Restaurar la versión %1</translation>
    </message>
    <message>
        <source>Version %1 restored from the history; Save writes it</source>
        <translation>Versión %1 restaurada del historial; Guardar la escribe</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of %1?</source>
        <translation>¿Restaurar los cambios no guardados del %1?</translation>
    </message>
    <message>
        <source>The file has changed on disk since then.</source>
        <translation>El archivo ha cambiado en el disco desde entonces.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Restaurar cambios no guardados</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>Elegir %1</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>No club holds &quot;%1&quot;</source>
        <translation>Ningún club contiene «%1»</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 de %2: %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 is also %2</source>
        <translation>%1 también ocupa %2</translation>
    </message>
    <message>
        <source>The applied changes are not saved, and they cannot be kept for the next start: %1.

Save them now?</source>
        <translation>Los cambios aplicados no se han guardado y no se pueden conservar para el próximo inicio: %1.

¿Guardarlos ahora?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versión %2</translation>
    </message>
    <message>
        <source>its lines end in LF without CR</source>
        <translation>sus líneas terminan en LF sin CR</translation>
    </message>
    <message>
        <source>its line ends were converted twice (CR CR LF)</source>
        <translation>sus finales de línea se convirtieron dos veces (CR CR LF)</translation>
    </message>
    <message>
        <source>it was saved as UTF-8, so the game shows each accented letter as two other characters</source>
        <translation>se guardó como UTF-8, así que el juego muestra cada letra acentuada como otros dos caracteres</translation>
    </message>
    <message>
        <source>%1 from line %2 to %3</source>
        <translation>%1 de la línea %2 a la %3</translation>
    </message>
    <message>
        <source>lines were inserted or deleted, so these nations moved: %1</source>
        <translation>se insertaron o borraron líneas, así que estas naciones se movieron: %1</translation>
    </message>
    <message>
        <source>%1 lost or gained a line among its places: %2 may be off</source>
        <translation>%1 perdió o ganó una línea entre sus plazas: %2 puede estar mal</translation>
    </message>
    <message>
        <source>A text editor has changed this file, so the game does not read it as it was made: %1.

Mend it? Yes reads it as it was made, and the first Save writes it so. No keeps what the game reads.</source>
        <translation>Un editor de texto ha cambiado este archivo, así que el juego no lo lee como se hizo: %1.

¿Repararlo? Sí lo lee como se hizo, y el primer guardado lo escribe así. No conserva lo que lee el juego.</translation>
    </message>
    <message>
        <source>Saved. An earlier save left a copy of older content beside the file, kept nowhere else: %1

Look at it, then delete it.</source>
        <translation>Guardado. Un guardado anterior dejó junto al archivo una copia de un contenido más antiguo que no está en ningún otro sitio: %1

Revísela y después bórrela.</translation>
    </message>
    <message>
        <source>Unsaved changes of %1 restored</source>
        <translation>Cambios sin guardar del %1 restaurados</translation>
    </message>
    <message>
        <source>the text no place holds is left out, on line %1</source>
        <translation>el texto que no ocupa ninguna plaza se omite, en la línea %1</translation>
    </message>
</context>
<context>
    <name>vantrel::TRefusedTip</name>
    <message>
        <source>A line break (CR) cannot be stored: it would end the place&apos;s line in euro.cfg.</source>
        <translation>Un salto de línea (CR) no se puede guardar: terminaría la línea de la plaza en euro.cfg.</translation>
    </message>
    <message>
        <source>The character 0x1A cannot be stored: it would end the data of euro.cfg.</source>
        <translation>El carácter 0x1A no se puede guardar: terminaría los datos de euro.cfg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) cannot be stored: it is not in Windows-1252, the character set euro.cfg is stored in.</source>
        <translation>«%1» (%2) no se puede guardar: no está en Windows-1252, el juego de caracteres de euro.cfg.</translation>
    </message>
    <message>
        <source>A line break (LF) cannot be stored: the game would show it inside the club&apos;s name.</source>
        <translation>Un salto de línea (LF) no se puede guardar: el juego lo mostraría dentro del nombre del club.</translation>
    </message>
</context>
</TS>
