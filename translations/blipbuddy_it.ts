<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>I tabelloni non vengono conservati: impossibile scrivere %1 (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>I tabelloni non vengono conservati: %1 è bloccato.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>la cartella non esiste</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Tenuta</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Tenuta, riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Tenuta, fuori dal tabellone</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Sul tabellone</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Da prendere</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Area di gioco</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Salva come &amp;immagine...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Voce</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Senza audio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Blip Buddy</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Il file salvato proviene da una vecchia versione di Blip Buddy e purtroppo non può essere aperto con questa versione.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Il file salvato proviene da una versione più recente di Blip Buddy e non può essere aperto con questa versione.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>Il file salvato contiene più di %1 immagini, più di quante Blip Buddy ne possa mostrare.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Stampa %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>Immagine stampata.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Impossibile stampare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Errore durante il caricamento del tabellone.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Errore durante il caricamento del file audio.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>File di Blip Buddy (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy è un gioco per bambini piccoli: si prendono le figure, si decora con esse un tabellone e si sente il nome di ognuna.&lt;br&gt;È software libero, distribuito con licenza GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).&lt;br&gt;Icone dal tema di icone Adwaita del progetto GNOME (ricolorate), CC BY-SA 3.0 o LGPL-3; immagini da Twemoji di Twitter, Inc e altri collaboratori, CC-BY 4.0; voci sintetizzate con Festival (voce HTS «slt» di CMU ARCTIC, licenze di tipo BSD) ed eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>&amp;Tabellone</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Voci decodificate con libsndfile, LGPL-2.1-or-later, e libvorbis della Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Parole e nomi delle lingue verificati con l&apos;Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effetti sonori</translation>
    </message>
</context>
</TS>
