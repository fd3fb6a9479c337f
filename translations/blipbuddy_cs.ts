<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Plochy se neuchovávají: do %1 nelze zapisovat (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Plochy se neuchovávají: %1 je zamčený.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>taková složka neexistuje</translation>
    </message>
</context>
<context>
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Vyrobit plochu</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Zatím není vybraný žádný obrázek.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Vybrat &amp;obrázek...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obrázek:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Název:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>&amp;Paleta:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Vyrobit plochu</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Můj vlastní výběr</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Obrázky vybrané pro paletu: %1 (nejvýš %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Obrázky (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Dej prosím ploše název bez „/“, „..“ nebo řídicích znaků, ne jen z mezer.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Vlastní plochu s tímto názvem už máš. Vyber prosím jiný název.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Tento soubor není obrázek, který hra může použít. Vyber prosím obrázek PNG, JPEG nebo SVG.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Tento obrázek je poškozený a nedá se přečíst.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Tento obrázek je příliš velký (víc než 50 megapixelů). Vyber prosím menší.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Vyber prosím pro paletu aspoň jeden obrázek a nejvýš %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Plochu se nepodařilo zapsat do %1. Není plný disk?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Nejdřív prosím vyber obrázek pro plochu.</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>V ruce</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>V ruce, řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>V ruce, mimo plochu</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Na ploše</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Lze vzít</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Hrací prostor</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>cs</translation>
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
        <translation>Nahrát názvy</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Babička</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Tato plocha</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Všechny plochy</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Nahrát</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Zas&amp;tavit</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>Zno&amp;vu</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Přes&amp;kočit</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>Název &amp;jazyka:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>&amp;Obrázky z:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Slova:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Úroveň:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>&amp;Uložit jazyk</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Nahrávání potřebuje zvukový modul hry, který chybí.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Nahrává se... Řekni název a pak stiskni „Zastavit“.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Nic nebylo slyšet. Je mikrofon zapnutý a není ztlumený?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Nahrávku se nepodařilo uchovat.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Nahráno. „Přehrát“ ji pustí, „Znovu“ ji nahraje znovu.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Zvukový server není dostupný, takže nelze nic nahrát.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Nebyl nalezen žádný mikrofon. Připoj prosím nějaký a zkus to znovu.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Mikrofon je ztlumený. Zapni ho prosím a zkus to znovu.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Mikrofon během nahrávání zmizel. Zkus to prosím znovu.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Dej prosím jazyku název bez „/“, „..“ nebo řídicích znaků, ne jen z mezer.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Nejdřív prosím nahraj aspoň jeden název.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Jazyk se nepodařilo zapsat do %1. Není plný disk?</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Uložit...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Uložit jako o&amp;brázek...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tisk...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Zvuk</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Bez zvuku</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hře</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>&amp;Child Lock</source>
        <translation>Dětský &amp;zámek</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Uložený soubor je ze staré verze Blip Buddy a touto verzí ho bohužel nelze otevřít.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Uložený soubor je z novější verze Blip Buddy a touto verzí ho nelze otevřít.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>Uložený soubor obsahuje víc než %1 obrázků, víc, než dokáže Blip Buddy ukázat.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Soubor nelze otevřít.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Soubor nelze uložit.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Tisk: %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>Obrázek byl vytištěn.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Obrázek nelze vytisknout.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Chyba při načítání hrací plochy.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Chyba při načítání zvukového souboru.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Soubory Blip Buddy (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Obrázky PNG (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy je hra pro malé děti: ber obrázky, zdob jimi hrací plochu a poslouchej, jak se který jmenuje.&lt;br&gt;Je to svobodný software pod licencí GNU General Public License, verze 3 nebo novější (GPL-3.0-or-later).&lt;br&gt;Ikony z motivu ikon Adwaita projektu GNOME (přebarvené), CC BY-SA 3.0 nebo LGPL-3; obrázky z Twemoji od Twitter, Inc a dalších přispěvatelů, CC-BY 4.0; hlasy syntetizované pomocí Festival (hlas CMU ARCTIC slt pro HTS, licence typu BSD) a eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>Hrací &amp;plocha</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Hlasy dekódované pomocí libsndfile, LGPL-2.1-or-later, a libvorbis od Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Slova a názvy jazyků ověřené podle Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Větší</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menší</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Zrcadlit</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Zvukové efekty</translation>
    </message>
    <message>
        <source>Choose a Board</source>
        <translation>Vybrat plochu</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Uložit do galerie</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Ukázat galerii</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Disk je plný: obrázek se nepodařilo uložit do galerie. Všechno, co bylo uloženo dřív, tam pořád je.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Obrázek se nepodařilo uložit do galerie.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Obrázek se nepodařilo smazat.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>&amp;Vyrobit plochu...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>Odst&amp;ranit tuto plochu...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Nahrát názvy...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Odstranit plochu „%1“? Zmizí s ní i její obrázek a obrázky, které na ní leží.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Plochu se nepodařilo odstranit z %1.</translation>
    </message>
</context>
</TS>
