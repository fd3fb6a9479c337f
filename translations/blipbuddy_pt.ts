<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Os tabuleiros não estão sendo guardados: não é possível gravar %1 (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Os tabuleiros não estão sendo guardados: %1 está bloqueado.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>a pasta não existe</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Segurada</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Segurada, linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Segurada, fora do tabuleiro</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>No tabuleiro</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Para pegar</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Área de jogo</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>pt</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Salvar como &amp;imagem...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Voz</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Sem som</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre o Blip Buddy</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>O arquivo salvo é de uma versão antiga do Blip Buddy e infelizmente não pode ser aberto nesta versão.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>O arquivo salvo é de uma versão mais recente do Blip Buddy e não pode ser aberto nesta versão.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>O arquivo salvo tem mais de %1 figuras, mais do que o Blip Buddy consegue mostrar.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Não foi possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Não foi possível salvar o arquivo.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimir %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>A imagem foi impressa.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Não foi possível imprimir a imagem.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Erro ao carregar o tabuleiro.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Erro ao carregar o arquivo de som.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Arquivos do Blip Buddy (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy é um jogo para crianças pequenas: pegue figuras, enfeite um tabuleiro com elas e ouça o nome de cada uma.&lt;br&gt;É software livre, sob a licença GNU General Public License, versão 3 ou posterior (GPL-3.0-or-later).&lt;br&gt;Ícones do tema de ícones Adwaita do Projeto GNOME (com novas cores), CC BY-SA 3.0 ou LGPL-3; figuras do Twemoji, do Twitter, Inc e outros colaboradores, CC-BY 4.0; vozes sintetizadas com Festival (voz HTS “slt” do CMU ARCTIC, licenças do tipo BSD) e eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>&amp;Tabuleiro</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Vozes decodificadas com libsndfile, LGPL-2.1-or-later, e libvorbis da Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Palavras e nomes dos idiomas conferidos com o Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
</context>
</TS>
