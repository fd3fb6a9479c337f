<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Tablele nu sunt păstrate: %1 nu poate fi scris (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Tablele nu sunt păstrate: %1 este blocat.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>nu există un asemenea dosar</translation>
    </message>
</context>
<context>
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Creează o tablă</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Nicio imagine aleasă încă.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Alege &amp;imaginea...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagine:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nume:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>&amp;Paletă:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Creează tabla</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Un amestec al meu</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Imagini alese pentru paletă: %1 (cel mult %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Alege o imagine</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Imagini (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Te rog dă tablei un nume fără „/”, „..” sau caractere de control, nu doar spații.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Ai deja o tablă proprie cu acest nume. Te rog alege alt nume.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Acest fișier nu este o imagine pe care jocul o poate folosi. Te rog alege o imagine PNG, JPEG sau SVG.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Această imagine este deteriorată și nu poate fi citită.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Această imagine este prea mare (peste 50 de megapixeli). Te rog alege una mai mică.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Te rog alege cel puțin o imagine pentru paletă și cel mult %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Tabla nu a putut fi scrisă în %1. Este discul plin?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Te rog alege mai întâi o imagine pentru tablă.</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>În mână</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>În mână, rândul %1, coloana %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>În mână, în afara tablei</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Pe tablă</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>De luat</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Zona de joc</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>ro</translation>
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
        <translation>Înregistrează numele</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Bunica</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Această tablă</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Toate tablele</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Nivelul sunetului</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Înregistrează</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Oprește</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Redă</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>Din &amp;nou</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Sari peste</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>Numele &amp;limbii:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>Imagini &amp;din:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Cuvinte:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>Salvează limb&amp;a</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Pentru înregistrare e nevoie de modulul de sunet al jocului, care lipsește.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 din %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Se înregistrează... Spune numele, apoi apasă „Oprește”.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Nu s-a auzit nimic. Microfonul este pornit și nu e pus pe mut?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Înregistrarea nu a putut fi păstrată.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Gata. Apasă „Redă” ca s-o asculți, „Din nou” ca s-o înregistrezi din nou.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Serverul de sunet nu poate fi contactat, așa că nu se poate înregistra nimic.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Nu s-a găsit niciun microfon. Te rog conectează unul și încearcă din nou.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Microfonul este pus pe mut. Te rog pornește-l și încearcă din nou.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Microfonul a dispărut în timpul înregistrării. Te rog încearcă din nou.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Te rog dă limbii un nume fără „/”, „..” sau caractere de control, nu doar spații.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Te rog înregistrează mai întâi cel puțin un nume.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Limba nu a putut fi scrisă în %1. Este discul plin?</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Joc</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Deschide...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvează...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Salvează ca &amp;imagine...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tipărește...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Înc&amp;hide</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anulează</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refă</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Voce</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Fără sunet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>&amp;Child Lock</source>
        <translation>&amp;Blocare pentru copii</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Fișierul salvat este dintr-o versiune veche de Blip Buddy și, din păcate, nu poate fi deschis cu această versiune.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Fișierul salvat este dintr-o versiune mai nouă de Blip Buddy și nu poate fi deschis cu această versiune.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>Fișierul salvat conține mai mult de %1 de imagini, mai multe decât poate arăta Blip Buddy.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Fișierul nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Fișierul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Tipărește %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>Imaginea a fost tipărită.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Imaginea nu a putut fi tipărită.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Eroare la încărcarea tablei de joc.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Eroare la încărcarea fișierului de sunet.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Fișiere Blip Buddy (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Imagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy este un joc pentru copii mici: ia imagini, împodobește cu ele o tablă de joc și ascultă cum se numește fiecare.&lt;br&gt;Este software liber, sub licența GNU General Public License, versiunea 3 sau una ulterioară (GPL-3.0-or-later).&lt;br&gt;Pictograme din tema de pictograme Adwaita a proiectului GNOME (recolorate), CC BY-SA 3.0 sau LGPL-3; imagini din Twemoji de la Twitter, Inc și alți contribuitori, CC-BY 4.0; voci sintetizate cu Festival (vocea CMU ARCTIC slt pentru HTS, licențe de tip BSD) și eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>&amp;Tablă de joc</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Voci decodate cu libsndfile, LGPL-2.1-or-later, și libvorbis de la Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Cuvinte și nume de limbi verificate după Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Mai mare</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Mai mic</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Oglindește</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Rotește</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efecte sonore</translation>
    </message>
    <message>
        <source>Choose a Board</source>
        <translation>Alege o tablă</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Păstrează în galerie</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Arată galeria</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>da</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Discul este plin: imaginea nu a putut fi păstrată în galerie. Tot ce a fost păstrat înainte este încă acolo.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Imaginea nu a putut fi păstrată în galerie.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Imaginea nu a putut fi ștearsă.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>&amp;Creează o tablă...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>&amp;Elimină această tablă...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>Înregistrează &amp;numele...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Elimini tabla „%1”? Imaginea ei și imaginile puse pe ea dispar odată cu ea.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Tabla nu a putut fi eliminată din %1.</translation>
    </message>
</context>
</TS>
