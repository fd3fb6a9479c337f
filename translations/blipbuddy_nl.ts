<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Speelborden worden niet bewaard: %1 kan niet worden geschreven (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Speelborden worden niet bewaard: %1 is vergrendeld.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>map bestaat niet</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Vastgehouden</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Vastgehouden, rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Vastgehouden, naast het speelbord</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Op het speelbord</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Om op te pakken</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Speelveld</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>nl</translation>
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
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>Op&amp;slaan...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Opslaan als a&amp;fbeelding...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieu&amp;w</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>S&amp;praak</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Geen geluid</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Blip Buddy</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Het opgeslagen bestand komt uit een oude versie van Blip Buddy en kan helaas niet met deze versie worden geopend.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Het opgeslagen bestand komt uit een nieuwere versie van Blip Buddy en kan niet met deze versie worden geopend.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>Het opgeslagen bestand bevat meer dan %1 plaatjes, meer dan Blip Buddy kan tonen.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Kan het bestand niet openen.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Kan het bestand niet opslaan.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 afdrukken</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>De afbeelding is afgedrukt.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Kan de afbeelding niet afdrukken.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Fout bij het laden van het speelbord.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Fout bij het laden van het geluidsbestand.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Blip Buddy-bestanden (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy is een spel voor jonge kinderen: pak plaatjes, versier er een speelbord mee en hoor hoe elk plaatje heet.&lt;br&gt;Het is vrije software, uitgegeven onder de GNU General Public License, versie 3 of later (GPL-3.0-or-later).&lt;br&gt;Pictogrammen uit het Adwaita-pictogramthema van het GNOME-project (anders gekleurd), CC BY-SA 3.0 of LGPL-3; plaatjes uit Twemoji van Twitter, Inc en andere bijdragers, CC-BY 4.0; stemmen gesynthetiseerd met Festival (HTS-stem „slt” van CMU ARCTIC, BSD-achtige licenties) en eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>Speel&amp;bord</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Stemmen gedecodeerd met libsndfile, LGPL-2.1-or-later, en libvorbis van de Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Woorden en taalnamen gecontroleerd met de Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Geluidseffecten</translation>
    </message>
</context>
</TS>
