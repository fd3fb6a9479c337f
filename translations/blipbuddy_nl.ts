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
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Maak een speelbord</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Nog geen afbeelding gekozen.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>&amp;Afbeelding kiezen...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Afbeelding:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>&amp;Palet:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>Speelbord &amp;maken</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Een eigen mengsel</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Gekozen afbeeldingen voor het palet: %1 (hoogstens %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Een afbeelding kiezen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Geef het speelbord een naam zonder &quot;/&quot;, &quot;..&quot; of stuurtekens, niet alleen spaties.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Er is al een eigen speelbord met die naam. Kies een andere naam.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Dit bestand is geen afbeelding die het spel kan gebruiken. Kies een PNG-, JPEG- of SVG-afbeelding.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Deze afbeelding is beschadigd en kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Deze afbeelding is te groot (meer dan 50 megapixel). Kies een kleinere.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Kies minstens één afbeelding voor het palet, en hoogstens %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Het speelbord kon niet in %1 worden geschreven. Is de schijf vol?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Kies eerst een afbeelding voor het speelbord.</translation>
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
        <translation>Namen opnemen</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Oma</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Dit speelbord</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Alle speelborden</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Geluidsniveau</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Opnemen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>Op&amp;nieuw</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Over&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>Naam van de &amp;taal:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>Af&amp;beeldingen van:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Woorden:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>Taa&amp;l opslaan</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Voor opnemen is de geluidsmodule van het spel nodig, die ontbreekt.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Opnemen... Zeg de naam en druk dan op Stoppen.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Er was niets te horen. Staat de microfoon aan en niet gedempt?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>De opname kon niet worden bewaard.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Opgenomen. Druk op Afspelen om het te horen, op Opnieuw om het opnieuw op te nemen.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>De geluidsserver is niet bereikbaar, dus er kan niets worden opgenomen.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Er is geen microfoon gevonden. Sluit er een aan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>De microfoon is gedempt. Zet hem aan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>De microfoon verdween tijdens het opnemen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Geef de taal een naam zonder &quot;/&quot;, &quot;..&quot; of stuurtekens, niet alleen spaties.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Neem eerst minstens één naam op.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>De taal kon niet in %1 worden geschreven. Is de schijf vol?</translation>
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
        <source>&amp;Child Lock</source>
        <translation>&amp;Kinderslot</translation>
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
    <message>
        <source>Choose a Board</source>
        <translation>Kies een speelbord</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Bewaren in de galerij</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Galerij tonen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>De schijf is vol: de afbeelding kon niet in de galerij worden bewaard. Alles wat eerder is bewaard, is er nog.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>De afbeelding kon niet in de galerij worden bewaard.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>De afbeelding kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>&amp;Maak een speelbord...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>Dit speelbord &amp;verwijderen...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>Namen &amp;opnemen...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Het speelbord &quot;%1&quot; verwijderen? De afbeelding en de afbeeldingen erop gaan mee.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Het speelbord kon niet uit %1 worden verwijderd.</translation>
    </message>
</context>
</TS>
