<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ElevatedSave</name>
    <message>
        <source>Windows does not let you change this file: its folder (Program Files, for one) takes changes from an administrator only, or another program holds the file.

Save it as administrator? Windows asks for an administrator&apos;s consent first.</source>
        <translation>O Windows não o deixa alterar este ficheiro: a sua pasta (Program Files, por exemplo) só aceita alterações de um administrador, ou outro programa tem o ficheiro aberto.

Guardá-lo como administrador? O Windows pede primeiro o consentimento de um administrador.</translation>
    </message>
    <message>
        <source>Save as administrator</source>
        <translation>Guardar como administrador</translation>
    </message>
    <message>
        <source>Saving as administrator failed: no temporary file could be written.</source>
        <translation>Não foi possível guardar como administrador: não foi possível escrever nenhum ficheiro temporário.</translation>
    </message>
    <message>
        <source>No administrator&apos;s consent was given: nothing was saved.</source>
        <translation>Não foi dado o consentimento de um administrador: nada foi guardado.</translation>
    </message>
    <message>
        <source>vantrel-cli.exe could not be started (Windows error %1).</source>
        <translation>Não foi possível iniciar o vantrel-cli.exe (erro do Windows %1).</translation>
    </message>
    <message>
        <source>vantrel-cli.exe ended with exit status %1.</source>
        <translation>O vantrel-cli.exe terminou com o estado de saída %1.</translation>
    </message>
    <message>
        <source>Saving as administrator failed: %1</source>
        <translation>Não foi possível guardar como administrador: %1</translation>
    </message>
</context>
<context>
    <name>GameCopy</name>
    <message>
        <source>The game reads the copy in %1: Vantrel opens that one.

Use the Program Files file instead?</source>
        <translation>O jogo lê a cópia em %1: o Vantrel abre essa.

Usar antes o ficheiro de Program Files?</translation>
    </message>
    <message>
        <source>Opened the game&apos;s copy in VirtualStore</source>
        <translation>Aberta a cópia do jogo em VirtualStore</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>File not found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de ficheiro inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados ficheiros abertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao ficheiro negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura para além do fim do ficheiro</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
    <message>
        <source>Champions League:</source>
        <translation>Liga dos Campeões:</translation>
    </message>
    <message>
        <source>Cup Winners Cup:</source>
        <translation>Taça das Taças:</translation>
    </message>
    <message>
        <source>UEFA Cup:</source>
        <translation>Taça UEFA:</translation>
    </message>
    <message>
        <source>InterToto Cup:</source>
        <translation>Taça Intertoto:</translation>
    </message>
    <message>
        <source>Unknown:</source>
        <translation>Desconhecido:</translation>
    </message>
    <message>
        <source>Champions League</source>
        <translation>Liga dos Campeões</translation>
    </message>
    <message>
        <source>Cup Winners Cup</source>
        <translation>Taça das Taças</translation>
    </message>
    <message>
        <source>UEFA Cup</source>
        <translation>Taça UEFA</translation>
    </message>
    <message>
        <source>InterToto Cup</source>
        <translation>Taça Intertoto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>%1 / %2 / place %3</source>
        <translation>%1 / %2 / vaga %3</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>The file may be damaged</source>
        <translation>O ficheiro pode estar danificado</translation>
    </message>
    <message>
        <source>The file may be damaged: writing it failed (%1) and its old content could not be put back.</source>
        <translation>O ficheiro pode estar danificado: a escrita falhou (%1) e não foi possível repor o conteúdo anterior.</translation>
    </message>
    <message>
        <source>A copy of the old content is in %1</source>
        <translation>Há uma cópia do conteúdo anterior em %1</translation>
    </message>
    <message>
        <source>No copy of the old content could be kept</source>
        <translation>Não foi possível guardar uma cópia do conteúdo anterior</translation>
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
        <translation>Acerca do Vantrel</translation>
    </message>
    <message>
        <source>Version: %1 Final Release</source>
        <translation>Versão: %1 final</translation>
    </message>
    <message>
        <source>The Vantrel team</source>
        <translation>A equipa Vantrel</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <translation>Software livre sob a GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later.</source>
        <translation>versão 3 ou posterior.</translation>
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
        <translation>Manual: o README e vantrel-cli help</translation>
    </message>
    <message>
        <source>Manual: man vantrel, and the README</source>
        <translation>Manual: man vantrel e o README</translation>
    </message>
</context>
<context>
    <name>vantrel::TFindForm</name>
    <message>
        <source>Find a Club</source>
        <translation>Procurar um clube</translation>
    </message>
    <message>
        <source>&amp;Club (any case, accents optional):</source>
        <translation>&amp;Clube (maiúsculas e acentos indiferentes):</translation>
    </message>
    <message>
        <source>Club to find</source>
        <translation>Clube a procurar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Procurar</translation>
    </message>
</context>
<context>
    <name>vantrel::THistoryForm</name>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <source>found on disk</source>
        <translation>encontrada no disco</translation>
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
        <translation>nenhum lugar alterado</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Histórico de %1</translation>
    </message>
    <message>
        <source>Versions kept of %1, newest first:</source>
        <translation>Versões guardadas de %1, a mais recente primeiro:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versões</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Alterações</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>the first version kept</source>
        <translation>a primeira versão guardada</translation>
    </message>
    <message>
        <source>No version is kept yet: the first save keeps the file as it is on disk, and what it writes.</source>
        <translation>Ainda não há versões guardadas: a primeira gravação guarda o ficheiro tal como está no disco e o que escreve.</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Nation:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, vaga %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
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
        <translation>%1 contém caracteres que o euro.cfg não consegue guardar</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <source>was not loaded: its last load failed.
Save the places shown over it?</source>
        <translation>não foi carregado: o último carregamento falhou.
Substituí-lo pelas vagas apresentadas?</translation>
    </message>
    <message>
        <source>has been changed by another program since Vantrel loaded or saved it.

Save over it?</source>
        <translation>foi alterado por outro programa desde que o Vantrel o carregou ou guardou.

Substituí-lo?</translation>
    </message>
    <message>
        <source>has been deleted or can no longer be read since Vantrel loaded or saved it.

Save over it?</source>
        <translation>foi eliminado ou já não pode ser lido desde que o Vantrel o carregou ou guardou.

Guardar mesmo assim?</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>A guardar</translation>
    </message>
    <message>
        <source>This file has lost the ends of its lines, so the game reads no clubs from it and every place shows empty.

Read it anyway and mend the line ends on Save? Every club is kept.</source>
        <translation>Este ficheiro perdeu os fins das suas linhas, pelo que o jogo não lê nenhum clube e todas as vagas aparecem vazias.

Lê-lo mesmo assim e corrigir os fins de linha ao guardar? Todos os clubes são mantidos.</translation>
    </message>
    <message>
        <source>line %1 ends in CR without LF</source>
        <translation>a linha %1 termina em CR sem LF</translation>
    </message>
    <message>
        <source>line %1 ends in LF without CR</source>
        <translation>a linha %1 termina em LF sem CR</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) in %1</source>
        <translation>uma marca de fim de ficheiro (byte 0x1A) em %1</translation>
    </message>
    <message>
        <source>an end-of-file mark (byte 0x1A) on line %1</source>
        <translation>uma marca de fim de ficheiro (byte 0x1A) na linha %1</translation>
    </message>
    <message>
        <source>line %1 is not the heading %2</source>
        <translation>a linha %1 não é o cabeçalho %2</translation>
    </message>
    <message>
        <source>line %1 is not empty</source>
        <translation>a linha %1 não está vazia</translation>
    </message>
    <message>
        <source>text after line 107, on line %1</source>
        <translation>texto depois da linha 107, na linha %1</translation>
    </message>
    <message>
        <source>it is not a euro.cfg: no nation&apos;s heading stands where the game looks for it</source>
        <translation>não é um euro.cfg: nenhum cabeçalho de país está onde o jogo o procura</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>e mais</translation>
    </message>
    <message>
        <source>The game does not read all of this file: %1.

The places show what the game reads. A save writes just those, in the game&apos;s layout, and loses the rest of the file.</source>
        <translation>O jogo não lê todo este ficheiro: %1.

As vagas mostram o que o jogo lê. Guardar escreve apenas isso, no formato do jogo, e o resto do ficheiro perde-se.</translation>
    </message>
    <message>
        <source>The game reads no clubs from this file, because its lines have lost their ends, but the file still holds them. Saving now writes every place empty over them.

Save anyway?</source>
        <translation>O jogo não lê nenhum clube deste ficheiro, porque as suas linhas perderam os fins, mas o ficheiro ainda os contém. Guardar agora escreve todas as vagas vazias por cima deles.

Guardar mesmo assim?</translation>
    </message>
    <message>
        <source>Saving loses what the game does not read of this file: %1.

Save anyway?</source>
        <translation>Ao guardar perde-se o que o jogo não lê deste ficheiro: %1.

Guardar mesmo assim?</translation>
    </message>
    <message>
        <source>line %1 ends in CR CR LF</source>
        <translation>a linha %1 termina em CR CR LF</translation>
    </message>
    <message>
        <source>Its line ends were converted twice</source>
        <translation>Os fins de linha foram convertidos duas vezes</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Histórico...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Anular %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Apply Changes to %1</source>
        <translation>Aplicar a %1</translation>
    </message>
    <message>
        <source>The history could not be kept: %1</source>
        <translation>Não foi possível guardar o histórico: %1</translation>
    </message>
    <message>
        <source>Open a euro.cfg first: the history is kept per file</source>
        <translation>Abra primeiro um euro.cfg: o histórico é mantido por ficheiro</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Restaurar a versão %1</translation>
    </message>
    <message>
        <source>Version %1 restored from the history; Save writes it</source>
        <translation>Versão %1 restaurada do histórico; Guardar escreve-a</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of %1?</source>
        <translation>Restaurar as alterações não guardadas de %1?</translation>
    </message>
    <message>
        <source>The file has changed on disk since then.</source>
        <translation>O ficheiro foi alterado no disco desde então.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Restaurar alterações não guardadas</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>Escolher %1</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Procurar &amp;seguinte</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Procurar a&amp;nterior</translation>
    </message>
    <message>
        <source>No club holds &quot;%1&quot;</source>
        <translation>Nenhum clube contém «%1»</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 de %2: %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 is also %2</source>
        <translation>%1 também ocupa %2</translation>
    </message>
    <message>
        <source>The applied changes are not saved, and they cannot be kept for the next start: %1.

Save them now?</source>
        <translation>As alterações aplicadas não foram guardadas e não podem ser mantidas para o próximo arranque: %1.

Guardá-las agora?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versão %2</translation>
    </message>
    <message>
        <source>its lines end in LF without CR</source>
        <translation>as linhas terminam em LF sem CR</translation>
    </message>
    <message>
        <source>its line ends were converted twice (CR CR LF)</source>
        <translation>os fins de linha foram convertidos duas vezes (CR CR LF)</translation>
    </message>
    <message>
        <source>it was saved as UTF-8, so the game shows each accented letter as two other characters</source>
        <translation>foi guardado como UTF-8, por isso o jogo mostra cada letra acentuada como dois outros caracteres</translation>
    </message>
    <message>
        <source>%1 from line %2 to %3</source>
        <translation>%1 da linha %2 para a %3</translation>
    </message>
    <message>
        <source>lines were inserted or deleted, so these nations moved: %1</source>
        <translation>foram inseridas ou apagadas linhas, por isso estas nações mudaram de lugar: %1</translation>
    </message>
    <message>
        <source>%1 lost or gained a line among its places: %2 may be off</source>
        <translation>%1 perdeu ou ganhou uma linha entre os seus lugares: %2 pode estar errado</translation>
    </message>
    <message>
        <source>A text editor has changed this file, so the game does not read it as it was made: %1.

Mend it? Yes reads it as it was made, and the first Save writes it so. No keeps what the game reads.</source>
        <translation>Um editor de texto alterou este ficheiro, por isso o jogo não o lê como foi feito: %1.

Repará-lo? Sim lê-o como foi feito, e a primeira gravação escreve-o assim. Não mantém o que o jogo lê.</translation>
    </message>
    <message>
        <source>Saved. An earlier save left a copy of older content beside the file, kept nowhere else: %1

Look at it, then delete it.</source>
        <translation>Guardado. Uma gravação anterior deixou junto ao ficheiro uma cópia de um conteúdo mais antigo, que não está guardada em mais lado nenhum: %1

Veja-a e depois apague-a.</translation>
    </message>
    <message>
        <source>Unsaved changes of %1 restored</source>
        <translation>Alterações não guardadas de %1 repostas</translation>
    </message>
    <message>
        <source>the text no place holds is left out, on line %1</source>
        <translation>o texto que nenhum lugar contém é deixado de fora, na linha %1</translation>
    </message>
</context>
<context>
    <name>vantrel::TRefusedTip</name>
    <message>
        <source>A line break (CR) cannot be stored: it would end the place&apos;s line in euro.cfg.</source>
        <translation>Uma quebra de linha (CR) não pode ser guardada: terminaria a linha da vaga em euro.cfg.</translation>
    </message>
    <message>
        <source>The character 0x1A cannot be stored: it would end the data of euro.cfg.</source>
        <translation>O carácter 0x1A não pode ser guardado: terminaria os dados de euro.cfg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) cannot be stored: it is not in Windows-1252, the character set euro.cfg is stored in.</source>
        <translation>«%1» (%2) não pode ser guardado: não existe em Windows-1252, o conjunto de caracteres de euro.cfg.</translation>
    </message>
    <message>
        <source>A line break (LF) cannot be stored: the game would show it inside the club&apos;s name.</source>
        <translation>Uma quebra de linha (LF) não pode ser guardada: o jogo mostrá-la-ia dentro do nome do clube.</translation>
    </message>
</context>
</TS>
