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
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Criar um tabuleiro</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Nenhuma imagem escolhida ainda.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Escolher &amp;imagem...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>P&amp;aleta:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Criar o tabuleiro</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Uma mistura minha</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Imagens escolhidas para a paleta: %1 (no máximo %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Escolher uma imagem</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Dê ao tabuleiro um nome sem &quot;/&quot;, &quot;..&quot; ou caracteres de controle, não só espaços.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Já existe um tabuleiro seu com esse nome. Escolha outro nome.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Este arquivo não é uma imagem que o jogo possa usar. Escolha uma imagem PNG, JPEG ou SVG.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Esta imagem está danificada e não pode ser lida.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Esta imagem é grande demais (mais de 50 megapixels). Escolha uma menor.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Escolha pelo menos uma imagem para a paleta, e no máximo %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Não foi possível gravar o tabuleiro em %1. O disco está cheio?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Escolha primeiro uma imagem para o tabuleiro.</translation>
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecordNamesDialog</name>
    <message>
        <source>Record Names</source>
        <translation>Gravar nomes</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Vovó</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Este tabuleiro</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Todos os tabuleiros</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Nível do som</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>&amp;De novo</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Pular</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>Nome do &amp;idioma:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>I&amp;magens de:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>Pa&amp;lavras:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>&amp;Salvar o idioma</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Para gravar é preciso o módulo de som do jogo, que está faltando.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Gravando... Diga o nome e aperte Parar.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Nada foi ouvido. O microfone está ligado e sem mudo?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Não foi possível guardar a gravação.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Gravado. Aperte Ouvir para escutar, De novo para gravar outra vez.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>O servidor de som não responde, então nada pode ser gravado.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Nenhum microfone foi encontrado. Conecte um e tente de novo.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>O microfone está no mudo. Ligue-o e tente de novo.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>O microfone sumiu durante a gravação. Tente de novo.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Dê ao idioma um nome sem &quot;/&quot;, &quot;..&quot; ou caracteres de controle, não só espaços.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Grave primeiro pelo menos um nome.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Não foi possível gravar o idioma em %1. O disco está cheio?</translation>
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
        <source>&amp;Child Lock</source>
        <translation>&amp;Bloqueio infantil</translation>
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
    <message>
        <source>Choose a Board</source>
        <translation>Escolher um tabuleiro</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Guardar na galeria</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Mostrar a galeria</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>O disco está cheio: não foi possível guardar a imagem na galeria. Tudo o que foi guardado antes continua lá.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Não foi possível guardar a imagem na galeria.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Não foi possível apagar a imagem.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>&amp;Criar um tabuleiro...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>R&amp;emover este tabuleiro...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Gravar nomes...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Remover o tabuleiro &quot;%1&quot;? A imagem e as figuras colocadas nele vão junto.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Não foi possível remover o tabuleiro de %1.</translation>
    </message>
</context>
</TS>
