<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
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
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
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
        <source>Home page: %1</source>
        <translation>Página: %1</translation>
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
</context>
</TS>
