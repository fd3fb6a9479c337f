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
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Gör en spelplan</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Ingen bild vald än.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Välj &amp;bild...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Namn:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>P&amp;alett:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Gör spelplanen</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>En egen blandning</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Bilder valda för paletten: %1 (högst %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Välj en bild</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Ge spelplanen ett namn utan ”/”, ”..” eller styrtecken, inte bara mellanslag.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Det finns redan en egen spelplan med det namnet. Välj ett annat namn.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Filen är inte en bild som spelet kan använda. Välj en PNG-, JPEG- eller SVG-bild.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Bilden är skadad och kan inte läsas.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Bilden är för stor (mer än 50 megapixel). Välj en mindre.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Välj minst en bild för paletten, och högst %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Spelplanen kunde inte skrivas till %1. Är disken full?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Välj först en bild för spelplanen.</translation>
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
        <translation>Spela in namn</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Mormor</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Den här spelplanen</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Alla spelplaner</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Ljudnivå</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Spela in</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppa</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Spela u&amp;pp</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Hoppa över</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>Språkets &amp;namn:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>&amp;Bilder från:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Ord:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>Spa&amp;ra språket</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Inspelning kräver spelets ljudmodul, som saknas.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Spelar in... Säg namnet och tryck sedan på Stoppa.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Ingenting hördes. Är mikrofonen påslagen och inte avstängd?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Inspelningen kunde inte sparas.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Inspelat. Tryck på Spela upp för att höra det, Igen för att spela in det på nytt.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Ljudservern kan inte nås, så ingenting kan spelas in.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Ingen mikrofon hittades. Anslut en och försök igen.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Mikrofonen är avstängd. Slå på den och försök igen.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Mikrofonen försvann under inspelningen. Försök igen.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Ge språket ett namn utan ”/”, ”..” eller styrtecken, inte bara mellanslag.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Spela först in minst ett namn.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Språket kunde inte skrivas till %1. Är disken full?</translation>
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
        <source>&amp;Child Lock</source>
        <translation>Barn&amp;lås</translation>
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
    <message>
        <source>Choose a Board</source>
        <translation>Välj en spelplan</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Spara i galleriet</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Visa galleriet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Disken är full: bilden kunde inte sparas i galleriet. Allt som sparats tidigare finns kvar.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Bilden kunde inte sparas i galleriet.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Bilden kunde inte tas bort.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>&amp;Gör en spelplan...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>&amp;Radera den här spelplanen...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Spela in namn...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Radera spelplanen ”%1”? Dess bild och bilderna som lagts på den försvinner med den.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Spelplanen kunde inte raderas från %1.</translation>
    </message>
</context>
</TS>
