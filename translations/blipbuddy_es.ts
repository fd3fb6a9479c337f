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
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Crear un tablero</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Todavía no se eligió ninguna imagen.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Elegir &amp;imagen...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>P&amp;aleta:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Crear el tablero</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Una mezcla propia</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Imágenes elegidas para la paleta: %1 (como máximo %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Dé al tablero un nombre sin «/», «..» ni caracteres de control, y no solo espacios.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Ya hay un tablero propio con ese nombre. Elija otro nombre.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Este archivo no es una imagen que el juego pueda usar. Elija una imagen PNG, JPEG o SVG.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Esta imagen está dañada y no se puede leer.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Esta imagen es demasiado grande (más de 50 megapíxeles). Elija una más pequeña.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Elija al menos una imagen para la paleta, y como máximo %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>No se pudo escribir el tablero en %1. ¿Está lleno el disco?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Elija primero una imagen para el tablero.</translation>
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
        <translation>Grabar nombres</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Abuela</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Este tablero</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Todos los tableros</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Nivel de sonido</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Saltar</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>Nombre del &amp;idioma:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>I&amp;mágenes de:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Palabras:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>G&amp;uardar el idioma</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Para grabar hace falta el módulo de sonido del juego, que falta.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Grabando... Diga el nombre y pulse Parar.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>No se oyó nada. ¿Está el micrófono encendido y sin silenciar?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>No se pudo conservar la grabación.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Grabado. Pulse Escuchar para oírlo, Otra vez para grabarlo de nuevo.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>No se puede contactar con el servidor de sonido, así que no se puede grabar nada.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>No se encontró ningún micrófono. Conecte uno y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>El micrófono está silenciado. Actívelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>El micrófono desapareció durante la grabación. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Dé al idioma un nombre sin «/», «..» ni caracteres de control, y no solo espacios.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Grabe primero al menos un nombre.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>No se pudo escribir el idioma en %1. ¿Está lleno el disco?</translation>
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
        <source>&amp;Child Lock</source>
        <translation>&amp;Bloqueo infantil</translation>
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
    <message>
        <source>Choose a Board</source>
        <translation>Elegir un tablero</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Guardar en la galería</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Mostrar la galería</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>El disco está lleno: no se ha podido guardar la imagen en la galería. Todo lo guardado antes sigue ahí.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>No se ha podido guardar la imagen en la galería.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>No se ha podido borrar la imagen.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>Crear un &amp;tablero...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>&amp;Quitar este tablero...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Grabar nombres...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>¿Quitar el tablero «%1»? Su imagen y las imágenes puestas en él se van con él.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>No se pudo quitar el tablero de %1.</translation>
    </message>
</context>
</TS>
