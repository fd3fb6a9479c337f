<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Plansze nie są zachowywane: nie można zapisać %1 (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Plansze nie są zachowywane: %1 jest zablokowany.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>brak takiego folderu</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Trzymany</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Trzymany, rząd %1, kolumna %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Trzymany, poza planszą</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Na planszy</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Do podniesienia</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Obszar gry</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>pl</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Zapisz jako o&amp;brazek...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>Gł&amp;os</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Bez dźwięku</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie Blip Buddy</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Zapisany plik pochodzi ze starej wersji programu Blip Buddy i niestety nie można go otworzyć w tej wersji.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Zapisany plik pochodzi z nowszej wersji programu Blip Buddy i nie można go otworzyć w tej wersji.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>Zapisany plik zawiera ponad %1 obrazków, więcej niż Blip Buddy może pokazać.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Drukuj %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>Obrazek został wydrukowany.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Nie można wydrukować obrazka.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Błąd podczas wczytywania planszy.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Błąd podczas wczytywania pliku dźwiękowego.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Pliki Blip Buddy (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy to gra dla małych dzieci: wybierz obrazki, ozdób nimi planszę i posłuchaj, jak nazywa się każdy z nich.&lt;br&gt;To wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub późniejszej (GPL-3.0-or-later).&lt;br&gt;Ikony z motywu ikon Adwaita projektu GNOME (w zmienionych kolorach), CC BY-SA 3.0 lub LGPL-3; obrazki z Twemoji autorstwa Twitter, Inc i innych współtwórców, CC-BY 4.0; głosy syntezowane za pomocą Festival (głos HTS „slt” z CMU ARCTIC, licencje typu BSD) i eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>&amp;Plansza</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Głosy dekodowane biblioteką libsndfile, LGPL-2.1-or-later, i biblioteką libvorbis od Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Słowa i nazwy języków sprawdzone z Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Większy</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Mniejszy</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efekty dźwiękowe</translation>
    </message>
</context>
</TS>
