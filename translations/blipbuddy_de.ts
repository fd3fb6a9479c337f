<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Spielfelder werden nicht aufbewahrt: %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Spielfelder werden nicht aufbewahrt: %1 ist gesperrt.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>kein solcher Ordner</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Gehalten, Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Gehalten, neben dem Spielfeld</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Auf dem Spielfeld</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Zum Aufnehmen</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Spielfläche</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Als B&amp;ild speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Kein Ton</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Blip Buddy</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Die gespeicherte Datei stammt aus einer alten Version von Blip Buddy und kann mit dieser Version leider nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Die gespeicherte Datei stammt aus einer neueren Version von Blip Buddy und kann mit dieser Version nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>Die gespeicherte Datei enthält mehr als %1 Bilder, mehr als Blip Buddy zeigen kann.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 drucken</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>Das Bild wurde gedruckt.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Das Bild konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Fehler beim Laden des Spielfelds.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Fehler beim Laden der Tondatei.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Blip-Buddy-Dateien (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy ist ein Spiel für kleine Kinder: Nimm Bilder, schmücke damit ein Spielfeld und hör, wie jedes Bild heißt.&lt;br&gt;Es ist freie Software unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later).&lt;br&gt;Symbole aus dem Adwaita-Symbolthema des GNOME-Projekts (umgefärbt), CC BY-SA 3.0 oder LGPL-3; Bilder aus Twemoji von Twitter, Inc und weiteren Mitwirkenden, CC-BY 4.0; Stimmen erzeugt mit Festival (CMU-ARCTIC-Stimme „slt“ für HTS, BSD-artige Lizenzen) und eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>Spiel&amp;feld</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Stimmen mit libsndfile, LGPL-2.1-or-later, und libvorbis der Xiph.Org Foundation dekodiert, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Wörter und Sprachnamen mit dem Unicode CLDR abgeglichen, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Soundeffekte</translation>
    </message>
</context>
</TS>
