<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>A táblák nem maradnak meg: %1 nem írható (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>A táblák nem maradnak meg: %1 zárolva van.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>nincs ilyen mappa</translation>
    </message>
</context>
<context>
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Saját tábla készítése</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Még nincs kép kiválasztva.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>&amp;Kép választása...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Kép:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Név:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>&amp;Paletta:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Tábla elkészítése</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Saját válogatás</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>A palettára választott képek: %1 (legfeljebb %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Kép választása</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Képek (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Adj a táblának olyan nevet, amelyben nincs „/”, „..” vagy vezérlőkarakter, és nem csak szóközből áll.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Már van ilyen nevű saját táblád. Válassz másik nevet.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Ez a fájl nem olyan kép, amelyet a játék használni tud. Válassz PNG, JPEG vagy SVG képet.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Ez a kép sérült, nem lehet beolvasni.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Ez a kép túl nagy (több mint 50 megapixel). Válassz kisebbet.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Válassz legalább egy képet a palettára, de legfeljebb %1 darabot.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>A táblát nem sikerült ide írni: %1. Megtelt a lemez?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Előbb válassz képet a táblához.</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Kézben</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Kézben, %1. sor, %2. oszlop</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Kézben, a táblán kívül</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>A táblán</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Felvehető</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Játéktér</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>hu</translation>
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
        <translation>Nevek felvétele</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Nagyi</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Ez a tábla</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Minden tábla</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Hangerőszint</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Felvétel</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Állj</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lejátszás</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Kihagyás</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>A &amp;nyelv neve:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>Ké&amp;pek innen:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Szavak:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Szint:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>A nyelv &amp;mentése</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>A felvételhez a játék hangmodulja kell, de az hiányzik.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Felvétel... Mondd ki a nevet, aztán nyomd meg az „Állj” gombot.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Semmi sem hallatszott. Be van kapcsolva a mikrofon, és nincs lenémítva?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>A felvételt nem sikerült megőrizni.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Kész a felvétel. A „Lejátszás” meghallgatja, az „Újra” újra felveszi.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>A hangkiszolgáló nem érhető el, ezért semmit sem lehet felvenni.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Nem található mikrofon. Csatlakoztass egyet, és próbáld újra.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>A mikrofon le van némítva. Kapcsold be, és próbáld újra.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>A mikrofon felvétel közben eltűnt. Próbáld újra.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Adj a nyelvnek olyan nevet, amelyben nincs „/”, „..” vagy vezérlőkarakter, és nem csak szóközből áll.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Előbb vegyél fel legalább egy nevet.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>A nyelvet nem sikerült ide írni: %1. Megtelt a lemez?</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Játék</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ú&amp;j</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Megnyitás...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>M&amp;entés...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Mentés ké&amp;pként...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Nyomtatás...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Hang</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Nincs hang</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Sú&amp;gó</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>&amp;Child Lock</source>
        <translation>&amp;Gyerekzár</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>A mentett fájl a Blip Buddy egy régi változatából való, és sajnos ezzel a változattal nem nyitható meg.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>A mentett fájl a Blip Buddy egy újabb változatából való, és ezzel a változattal nem nyitható meg.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>A mentett fájlban több mint %1 kép van, több, mint amennyit a Blip Buddy meg tud mutatni.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>A fájlt nem sikerült megnyitni.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>A fájlt nem sikerült menteni.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Nyomtatás: %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>A kép kinyomtatva.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>A képet nem sikerült kinyomtatni.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Hiba a játéktábla betöltésekor.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Hiba a hangfájl betöltésekor.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Blip Buddy-fájlok (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG-képek (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>A Blip Buddy játék kisgyerekeknek: vegyél fel képeket, díszíts velük egy játéktáblát, és hallgasd meg, mi a nevük.&lt;br&gt;Szabad szoftver, a GNU General Public License 3. vagy későbbi változata (GPL-3.0-or-later) szerint.&lt;br&gt;Ikonok a GNOME projekt Adwaita ikontémájából (átszínezve), CC BY-SA 3.0 vagy LGPL-3; képek a Twitter, Inc és más közreműködők Twemoji gyűjteményéből, CC-BY 4.0; a hangok a Festival (CMU ARCTIC slt HTS-hang, BSD-jellegű licencek) és az eSpeak NG segítségével készültek, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>Játék&amp;tábla</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>A hangokat a libsndfile (LGPL-2.1-or-later) és a Xiph.Org Foundation libvorbis könyvtára (BSD-3-Clause) dekódolja.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>A szavak és a nyelvek nevei a Unicode CLDR alapján ellenőrizve, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Nagyobb</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kisebb</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Tükrözés</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Forgatás</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Hangeffektusok</translation>
    </message>
    <message>
        <source>Choose a Board</source>
        <translation>Tábla választása</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Megőrzés a galériában</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>A galéria megjelenítése</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>igen</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nem</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Megtelt a lemez: a képet nem sikerült megőrizni a galériában. Minden, amit korábban megőriztél, megvan.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>A képet nem sikerült megőrizni a galériában.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>A képet nem sikerült törölni.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>&amp;Saját tábla készítése...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>A &amp;tábla eltávolítása...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>Nevek &amp;felvétele...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Eltávolítod a(z) „%1” táblát? A képe és a rárakott képek is vele mennek.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>A táblát nem sikerült eltávolítani innen: %1.</translation>
    </message>
</context>
</TS>
