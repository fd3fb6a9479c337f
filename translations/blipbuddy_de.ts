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
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Spielfeld machen</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Noch kein Bild gewählt.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>&amp;Bild wählen...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>P&amp;alette:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>Spielfeld &amp;machen</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Eine eigene Mischung</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Für die Palette gewählte Bilder: %1 (höchstens %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Ein Bild wählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Bitte gib dem Spielfeld einen Namen ohne „/“, „..“ oder Steuerzeichen, nicht nur aus Leerzeichen.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Es gibt schon ein eigenes Spielfeld mit diesem Namen. Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Diese Datei ist kein Bild, das das Spiel verwenden kann. Bitte wähle ein PNG-, JPEG- oder SVG-Bild.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Dieses Bild ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Dieses Bild ist zu groß (mehr als 50 Megapixel). Bitte wähle ein kleineres.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Bitte wähle mindestens ein Bild für die Palette, höchstens %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Das Spielfeld konnte nicht nach %1 geschrieben werden. Ist der Datenträger voll?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Bitte wähle zuerst ein Bild für das Spielfeld.</translation>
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
        <translation>Namen aufnehmen</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Oma</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Dieses Spielfeld</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Alle Spielfelder</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Lautstärkepegel</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Abs&amp;pielen</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>Name der Sp&amp;rache:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>B&amp;ilder von:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Wörter:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Pegel:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>Sprache &amp;speichern</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Zum Aufnehmen fehlt das Tonmodul des Spiels.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Aufnahme läuft... Sag den Namen und drück dann „Stopp“.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Es war nichts zu hören. Ist das Mikrofon eingeschaltet und nicht stummgeschaltet?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Die Aufnahme konnte nicht behalten werden.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Aufgenommen. „Abspielen“ spielt es ab, „Noch einmal“ nimmt es neu auf.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Der Tonserver ist nicht erreichbar, daher kann nichts aufgenommen werden.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Es wurde kein Mikrofon gefunden. Bitte schließ eines an und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Das Mikrofon ist stummgeschaltet. Bitte schalte es ein und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Das Mikrofon ist während der Aufnahme verschwunden. Bitte versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Bitte gib der Sprache einen Namen ohne „/“, „..“ oder Steuerzeichen, nicht nur aus Leerzeichen.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Bitte nimm zuerst mindestens einen Namen auf.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Die Sprache konnte nicht nach %1 geschrieben werden. Ist der Datenträger voll?</translation>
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
        <source>&amp;Child Lock</source>
        <translation>&amp;Kindersicherung</translation>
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
    <message>
        <source>Choose a Board</source>
        <translation>Spielfeld wählen</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>In der Galerie behalten</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Galerie zeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Der Datenträger ist voll: Das Bild konnte nicht in der Galerie behalten werden. Alles, was vorher behalten wurde, ist noch da.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Das Bild konnte nicht in der Galerie behalten werden.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Das Bild konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>Spielfeld &amp;machen...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>Dieses Spielfeld &amp;entfernen...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Namen aufnehmen...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Das Spielfeld „%1“ entfernen? Sein Bild und die daraufgelegten Bilder verschwinden mit ihm.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Das Spielfeld konnte nicht aus %1 entfernt werden.</translation>
    </message>
</context>
</TS>
