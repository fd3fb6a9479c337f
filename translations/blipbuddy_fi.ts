<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Pelilautoja ei säilytetä: kohteeseen %1 ei voi kirjoittaa (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Pelilautoja ei säilytetä: %1 on lukittu.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>kansiota ei ole</translation>
    </message>
</context>
<context>
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Tee pelilauta</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Kuvaa ei ole vielä valittu.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Valitse &amp;kuva...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Kuva:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nimi:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>&amp;Paletti:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Tee pelilauta</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Oma valikoima</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Paletille valitut kuvat: %1 (enintään %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Valitse kuva</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Kuvat (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Anna pelilaudalle nimi, jossa ei ole merkkejä ”/”, ”..” tai ohjausmerkkejä ja joka ei ole pelkkiä välilyöntejä.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Sinulla on jo samanniminen oma pelilauta. Valitse toinen nimi.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Tämä tiedosto ei ole kuva, jota peli voi käyttää. Valitse PNG-, JPEG- tai SVG-kuva.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Tämä kuva on vioittunut, eikä sitä voi lukea.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Tämä kuva on liian suuri (yli 50 megapikseliä). Valitse pienempi.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Valitse paletille vähintään yksi kuva ja enintään %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Pelilautaa ei voitu kirjoittaa kohteeseen %1. Onko levy täynnä?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Valitse ensin kuva pelilaudalle.</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Kädessä</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Kädessä, rivi %1, sarake %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Kädessä, laudan ulkopuolella</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Laudalla</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Otettavissa</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Pelialue</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>fi</translation>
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
        <translation>Nauhoita nimet</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Mummo</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Tämä pelilauta</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Kaikki pelilaudat</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Äänitaso</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Nauhoita</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Seis</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Toista</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>&amp;Uudelleen</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Ohita</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>&amp;Kielen nimi:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>&amp;Mistä kuvat:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>S&amp;anat:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Taso:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>Ta&amp;llenna kieli</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Nauhoittamiseen tarvitaan pelin äänimoduuli, joka puuttuu.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Nauhoitetaan... Sano nimi ja paina sitten ”Seis”.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Mitään ei kuulunut. Onko mikrofoni päällä eikä mykistetty?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Nauhoitusta ei voitu säilyttää.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Nauhoitettu. ”Toista” soittaa sen, ”Uudelleen” nauhoittaa sen uudestaan.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Äänipalvelimeen ei saada yhteyttä, joten mitään ei voi nauhoittaa.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Mikrofonia ei löytynyt. Kytke mikrofoni ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Mikrofoni on mykistetty. Laita se päälle ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Mikrofoni katosi kesken nauhoituksen. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Anna kielelle nimi, jossa ei ole merkkejä ”/”, ”..” tai ohjausmerkkejä ja joka ei ole pelkkiä välilyöntejä.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Nauhoita ensin vähintään yksi nimi.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Kieltä ei voitu kirjoittaa kohteeseen %1. Onko levy täynnä?</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Peli</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Uusi</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Avaa...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Tallenna...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Tallenna &amp;kuvana...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Tul&amp;osta...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Lop&amp;eta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uudelleen</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>P&amp;uhe</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Ei ääntä</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>&amp;Child Lock</source>
        <translation>&amp;Lapsilukko</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Tallennettu tiedosto on Blip Buddyn vanhasta versiosta, eikä sitä valitettavasti voi avata tällä versiolla.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Tallennettu tiedosto on Blip Buddyn uudemmasta versiosta, eikä sitä voi avata tällä versiolla.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>Tallennetussa tiedostossa on yli %1 kuvaa, enemmän kuin Blip Buddy voi näyttää.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Tiedostoa ei voitu avata.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Tiedostoa ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Tulosta %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>Kuva tulostettiin.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Kuvaa ei voitu tulostaa.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Virhe pelilaudan latauksessa.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Virhe äänitiedoston latauksessa.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Blip Buddy -tiedostot (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG-kuvat (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy on peli pienille lapsille: ota kuvia, koristele niillä pelilauta ja kuule, mikä kunkin nimi on.&lt;br&gt;Se on vapaa ohjelma, jonka lisenssi on GNU General Public License, versio 3 tai uudempi (GPL-3.0-or-later).&lt;br&gt;Kuvakkeet GNOME-projektin Adwaita-kuvaketeemasta (värit muutettu), CC BY-SA 3.0 tai LGPL-3; kuvat Twemojista, tekijöinä Twitter, Inc ja muut, CC-BY 4.0; äänet syntetisoitu Festivalilla (CMU ARCTIC slt -ääni HTS:lle, BSD-tyyppiset lisenssit) ja eSpeak NG:llä, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>Pelil&amp;auta</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Äänet puretaan libsndfilellä, LGPL-2.1-or-later, ja Xiph.Org Foundationin libvorbisilla, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Sanat ja kielten nimet on tarkistettu Unicode CLDR:n mukaan, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Suuremmaksi</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Pienemmäksi</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Peilaa</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Ääniefektit</translation>
    </message>
    <message>
        <source>Choose a Board</source>
        <translation>Valitse pelilauta</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Säilytä galleriassa</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Näytä galleria</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Levy on täynnä: kuvaa ei voitu säilyttää galleriassa. Kaikki aiemmin säilytetty on yhä tallessa.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Kuvaa ei voitu säilyttää galleriassa.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Kuvaa ei voitu poistaa.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>Tee &amp;pelilauta...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>Po&amp;ista tämä pelilauta...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Nauhoita nimet...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Poistetaanko pelilauta ”%1”? Sen kuva ja sille laitetut kuvat lähtevät mukana.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Pelilautaa ei voitu poistaa kohteesta %1.</translation>
    </message>
</context>
</TS>
