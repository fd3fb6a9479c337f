<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Spelplanerna sparas inte: %1 kan inte skrivas (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Spelplanerna sparas inte: %1 är låst.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>mappen finns inte</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Hålls</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Hålls, rad %1, kolumn %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Hålls, utanför spelplanen</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>På spelplanen</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Att plocka upp</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Spelyta</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>sv</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>Ö&amp;ppna...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Spara...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Spara som &amp;bild...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Skriv &amp;ut...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Å&amp;ngra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Tal</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Inget ljud</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Blip Buddy</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Den sparade filen kommer från en gammal version av Blip Buddy och kan tyvärr inte öppnas med den här versionen.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Den sparade filen kommer från en nyare version av Blip Buddy och kan inte öppnas med den här versionen.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>Den sparade filen innehåller fler än %1 bilder, fler än Blip Buddy kan visa.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Det gick inte att öppna filen.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Det gick inte att spara filen.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Skriv ut %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>Bilden har skrivits ut.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Det gick inte att skriva ut bilden.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Fel vid inläsning av spelplanen.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Fel vid inläsning av ljudfilen.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Blip Buddy-filer (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG-bilder (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy är ett spel för små barn: plocka bilder, pynta en spelplan med dem och hör vad varje bild heter.&lt;br&gt;Det är fri programvara, licensierad under GNU General Public License, version 3 eller senare (GPL-3.0-or-later).&lt;br&gt;Ikoner från ikontemat Adwaita av GNOME-projektet (omfärgade), CC BY-SA 3.0 eller LGPL-3; bilder från Twemoji av Twitter, Inc och andra bidragsgivare, CC-BY 4.0; röster syntetiserade med Festival (HTS-rösten ”slt” från CMU ARCTIC, BSD-liknande licenser) och eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>Spel&amp;plan</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Rösterna avkodas med libsndfile, LGPL-2.1-or-later, och libvorbis från Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Ord och språknamn kontrollerade mot Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Större</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Mindre</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegelvänd</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Vrid</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Ljudeffekter</translation>
    </message>
</context>
</TS>
