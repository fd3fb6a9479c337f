<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Los tableros no se están guardando: no se puede escribir %1 (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Los tableros no se están guardando: %1 está bloqueado.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>la carpeta no existe</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Sujetada</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Sujetada, fila %1, columna %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Sujetada, fuera del tablero</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>En el tablero</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Para coger</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Zona de juego</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Guardar como &amp;imagen...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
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
        <source>&amp;Speech</source>
        <translation>&amp;Voz</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Sin sonido</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Blip Buddy</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>El archivo guardado es de una versión antigua de Blip Buddy y, por desgracia, no se puede abrir con esta versión.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>El archivo guardado es de una versión más reciente de Blip Buddy y no se puede abrir con esta versión.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>El archivo guardado tiene más de %1 imágenes, más de las que Blip Buddy puede mostrar.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>No se pudo guardar el archivo.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimir %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>La imagen se ha impreso.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>No se pudo imprimir la imagen.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Error al cargar el tablero.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Error al cargar el archivo de sonido.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Archivos de Blip Buddy (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy es un juego para niños pequeños: toman imágenes, decoran con ellas un tablero y oyen el nombre de cada una.&lt;br&gt;Es software libre, con licencia GNU General Public License, versión 3 o posterior (GPL-3.0-or-later).&lt;br&gt;Iconos del tema de iconos Adwaita del Proyecto GNOME (con otros colores), CC BY-SA 3.0 o LGPL-3; imágenes de Twemoji de Twitter, Inc y otros colaboradores, CC-BY 4.0; voces sintetizadas con Festival (voz HTS «slt» de CMU ARCTIC, licencias de tipo BSD) y eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>&amp;Tablero</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Voces descodificadas con libsndfile, LGPL-2.1-or-later, y libvorbis de la Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Palabras y nombres de idiomas cotejados con el Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
</context>
</TS>
