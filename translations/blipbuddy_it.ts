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
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Crea un tabellone</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Nessuna immagine scelta.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Scegli &amp;immagine...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>T&amp;avolozza:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Crea il tabellone</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Un mio miscuglio</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Immagini scelte per la tavolozza: %1 (al massimo %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Scegli un&apos;immagine</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Dai al tabellone un nome senza «/», «..» o caratteri di controllo, non solo spazi.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Esiste già un tuo tabellone con quel nome. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Questo file non è un&apos;immagine che il gioco può usare. Scegli un&apos;immagine PNG, JPEG o SVG.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Questa immagine è danneggiata e non si può leggere.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Questa immagine è troppo grande (più di 50 megapixel). Scegline una più piccola.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Scegli almeno un&apos;immagine per la tavolozza, e al massimo %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Non è stato possibile scrivere il tabellone in %1. Il disco è pieno?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Scegli prima un&apos;immagine per il tabellone.</translation>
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
        <translation>Registra i nomi</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Nonna</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Questo tabellone</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Tutti i tabelloni</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Livello del suono</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Ascolta</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>A&amp;ncora</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Salta</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>Nome della &amp;lingua:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>&amp;Immagini di:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Parole:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>Sal&amp;va la lingua</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Per registrare serve il modulo audio del gioco, che manca.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Registrazione... Di&apos; il nome, poi premi Ferma.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Non si è sentito nulla. Il microfono è acceso e non silenziato?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Non è stato possibile tenere la registrazione.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Registrato. Premi Ascolta per sentirlo, Ancora per registrarlo di nuovo.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Il server audio non è raggiungibile, quindi non si può registrare nulla.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Nessun microfono trovato. Collegane uno e riprova.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Il microfono è silenziato. Attivalo e riprova.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Il microfono è sparito durante la registrazione. Riprova.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Dai alla lingua un nome senza «/», «..» o caratteri di controllo, non solo spazi.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Registra prima almeno un nome.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Non è stato possibile scrivere la lingua in %1. Il disco è pieno?</translation>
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
        <source>&amp;Child Lock</source>
        <translation>&amp;Blocco bambini</translation>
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
    <message>
        <source>Choose a Board</source>
        <translation>Scegli un tabellone</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Conserva nella galleria</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Mostra la galleria</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Il disco è pieno: non è stato possibile conservare l’immagine nella galleria. Tutto ciò che era stato conservato prima c’è ancora.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Non è stato possibile conservare l’immagine nella galleria.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Non è stato possibile eliminare l’immagine.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>&amp;Crea un tabellone...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>&amp;Rimuovi questo tabellone...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Registra i nomi...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Rimuovere il tabellone «%1»? La sua immagine e le immagini messe sopra se ne vanno con lui.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Non è stato possibile rimuovere il tabellone da %1.</translation>
    </message>
</context>
</TS>
