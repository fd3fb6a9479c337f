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
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Utwórz planszę</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Nie wybrano jeszcze obrazka.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Wybierz &amp;obrazek...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obrazek:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>P&amp;aleta:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Utwórz planszę</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Własna mieszanka</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Obrazki wybrane do palety: %1 (najwyżej %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Wybierz obrazek</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Obrazki (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Nadaj planszy nazwę bez „/”, „..” i znaków sterujących, nie z samych spacji.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Istnieje już własna plansza o tej nazwie. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Ten plik nie jest obrazkiem, którego gra może użyć. Wybierz obrazek PNG, JPEG lub SVG.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Ten obrazek jest uszkodzony i nie da się go odczytać.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Ten obrazek jest za duży (ponad 50 megapikseli). Wybierz mniejszy.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Wybierz co najmniej jeden obrazek do palety, a najwyżej %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Nie udało się zapisać planszy w %1. Czy dysk jest pełny?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Najpierw wybierz obrazek dla planszy.</translation>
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
        <translation>Nagraj nazwy</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Babcia</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Ta plansza</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Wszystkie plansze</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Poziom dźwięku</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Nagraj</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>O&amp;dtwórz</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>Jeszcze &amp;raz</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Pomiń</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>Nazwa &amp;języka:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>&amp;Obrazki z:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Słowa:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>&amp;Zapisz język</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Do nagrywania potrzebny jest moduł dźwięku gry, którego brakuje.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Nagrywanie... Powiedz nazwę, a potem naciśnij Zatrzymaj.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Nic nie było słychać. Czy mikrofon jest włączony i nie wyciszony?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Nie udało się zachować nagrania.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Nagrano. Naciśnij Odtwórz, aby posłuchać, lub Jeszcze raz, aby nagrać ponownie.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Serwer dźwięku jest nieosiągalny, więc nie można niczego nagrać.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Nie znaleziono mikrofonu. Podłącz go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Mikrofon jest wyciszony. Włącz go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Mikrofon zniknął podczas nagrywania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Nadaj językowi nazwę bez „/”, „..” i znaków sterujących, nie z samych spacji.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Najpierw nagraj co najmniej jedną nazwę.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Nie udało się zapisać języka w %1. Czy dysk jest pełny?</translation>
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
        <source>&amp;Child Lock</source>
        <translation>B&amp;lokada dla dzieci</translation>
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
    <message>
        <source>Choose a Board</source>
        <translation>Wybierz planszę</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Zachowaj w galerii</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Pokaż galerię</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Dysk jest pełny: nie udało się zachować obrazka w galerii. Wszystko, co zachowano wcześniej, nadal tam jest.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Nie udało się zachować obrazka w galerii.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Nie udało się usunąć obrazka.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>&amp;Utwórz planszę...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>Usuń &amp;tę planszę...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Nagraj nazwy...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Usunąć planszę „%1”? Jej obrazek i położone na niej obrazki znikną razem z nią.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Nie udało się usunąć planszy z %1.</translation>
    </message>
</context>
</TS>
