<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Τα ταμπλό δεν φυλάγονται: το %1 δεν μπορεί να γραφτεί (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Τα ταμπλό δεν φυλάγονται: το %1 είναι κλειδωμένο.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>δεν υπάρχει τέτοιος φάκελος</translation>
    </message>
</context>
<context>
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Δημιουργία ταμπλό</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Δεν έχει επιλεγεί ακόμη εικόνα.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Επιλογή &amp;εικόνας...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Εικόνα:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Ό&amp;νομα:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>&amp;Παλέτα:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Δημιουργία ταμπλό</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Δική μου επιλογή</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Εικόνες για την παλέτα: %1 (το πολύ %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Επιλογή εικόνας</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Εικόνες (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Δώσε στο ταμπλό ένα όνομα χωρίς «/», «..» ή χαρακτήρες ελέγχου, και όχι μόνο κενά.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Υπάρχει ήδη ένα δικό σου ταμπλό με αυτό το όνομα. Διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Αυτό το αρχείο δεν είναι εικόνα που μπορεί να χρησιμοποιήσει το παιχνίδι. Διάλεξε μια εικόνα PNG, JPEG ή SVG.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Αυτή η εικόνα είναι χαλασμένη και δεν διαβάζεται.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Αυτή η εικόνα είναι πολύ μεγάλη (πάνω από 50 megapixel). Διάλεξε μια μικρότερη.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Διάλεξε τουλάχιστον μία εικόνα για την παλέτα και το πολύ %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Το ταμπλό δεν μπόρεσε να γραφτεί στο %1. Μήπως είναι γεμάτος ο δίσκος;</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Διάλεξε πρώτα μια εικόνα για το ταμπλό.</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Στο χέρι</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Στο χέρι, σειρά %1, στήλη %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Στο χέρι, έξω από το ταμπλό</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Πάνω στο ταμπλό</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Για να την πάρεις</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Χώρος παιχνιδιού</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>el</translation>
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
        <translation>Ηχογράφηση ονομάτων</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Γιαγιά</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Αυτό το ταμπλό</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Όλα τα ταμπλό</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Στάθμη ήχου</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Ηχογράφηση</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Στοπ</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Α&amp;ναπαραγωγή</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>&amp;Ξανά</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Παράλειψη</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>Όνομα &amp;γλώσσας:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>&amp;Εικόνες από:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Λέξεις:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Στάθμη:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>&amp;Φύλαξη της γλώσσας</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Για την ηχογράφηση χρειάζεται η μονάδα ήχου του παιχνιδιού, που λείπει.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Ηχογράφηση... Πες το όνομα και μετά πάτησε «Στοπ».</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Δεν ακούστηκε τίποτα. Είναι ανοιχτό το μικρόφωνο και όχι σε σίγαση;</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Η ηχογράφηση δεν μπόρεσε να κρατηθεί.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Ηχογραφήθηκε. Πάτησε «Αναπαραγωγή» για να το ακούσεις, «Ξανά» για να το ηχογραφήσεις από την αρχή.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Ο διακομιστής ήχου δεν είναι διαθέσιμος, οπότε δεν μπορεί να ηχογραφηθεί τίποτα.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Δεν βρέθηκε μικρόφωνο. Σύνδεσε ένα και δοκίμασε ξανά.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Το μικρόφωνο είναι σε σίγαση. Άνοιξέ το και δοκίμασε ξανά.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Το μικρόφωνο χάθηκε κατά την ηχογράφηση. Δοκίμασε ξανά.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Δώσε στη γλώσσα ένα όνομα χωρίς «/», «..» ή χαρακτήρες ελέγχου, και όχι μόνο κενά.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Ηχογράφησε πρώτα τουλάχιστον ένα όνομα.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Η γλώσσα δεν μπόρεσε να γραφτεί στο %1. Μήπως είναι γεμάτος ο δίσκος;</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Παιχνίδι</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Νέο</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>Άν&amp;οιγμα...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>Α&amp;ποθήκευση...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Αποθήκευση ως &amp;εικόνα...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Ε&amp;κτύπωση...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Φωνή</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Χωρίς ήχο</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>&amp;Child Lock</source>
        <translation>Παιδικό κ&amp;λείδωμα</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Το αποθηκευμένο αρχείο είναι από παλιά έκδοση του Blip Buddy και δυστυχώς δεν ανοίγει με αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Το αποθηκευμένο αρχείο είναι από νεότερη έκδοση του Blip Buddy και δεν ανοίγει με αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>Το αποθηκευμένο αρχείο έχει πάνω από %1 εικόνες, περισσότερες απ’ όσες μπορεί να δείξει το Blip Buddy.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Εκτύπωση: %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>Η εικόνα τυπώθηκε.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Δεν ήταν δυνατή η εκτύπωση της εικόνας.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Σφάλμα κατά τη φόρτωση του ταμπλό.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Σφάλμα κατά τη φόρτωση του αρχείου ήχου.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Αρχεία Blip Buddy (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Εικόνες PNG (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Το Blip Buddy είναι ένα παιχνίδι για μικρά παιδιά: πάρε εικόνες, στόλισε μ’ αυτές ένα ταμπλό και άκου πώς λέγεται η καθεμιά.&lt;br&gt;Είναι ελεύθερο λογισμικό με την άδεια GNU General Public License, έκδοση 3 ή νεότερη (GPL-3.0-or-later).&lt;br&gt;Εικονίδια από το θέμα εικονιδίων Adwaita του GNOME Project (με άλλα χρώματα), CC BY-SA 3.0 ή LGPL-3· εικόνες από το Twemoji της Twitter, Inc και άλλων συντελεστών, CC-BY 4.0· φωνές συνθεμένες με το Festival (φωνή CMU ARCTIC slt για HTS, άδειες τύπου BSD) και το eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>&amp;Ταμπλό</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Φωνές αποκωδικοποιημένες με το libsndfile, LGPL-2.1-or-later, και το libvorbis του Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Λέξεις και ονόματα γλωσσών ελεγμένα με το Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Μεγαλύτερο</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Μικρότερο</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Καθρέφτισμα</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Ηχητικά εφέ</translation>
    </message>
    <message>
        <source>Choose a Board</source>
        <translation>Επιλογή ταμπλό</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Φύλαξη στη συλλογή</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Εμφάνιση της συλλογής</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>no</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Ο δίσκος είναι γεμάτος: η εικόνα δεν μπόρεσε να φυλαχτεί στη συλλογή. Ό,τι φυλάχτηκε πριν είναι ακόμη εκεί.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Η εικόνα δεν μπόρεσε να φυλαχτεί στη συλλογή.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Η εικόνα δεν μπόρεσε να διαγραφεί.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>&amp;Δημιουργία ταμπλό...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>&amp;Αφαίρεση αυτού του ταμπλό...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Ηχογράφηση ονομάτων...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Να αφαιρεθεί το ταμπλό «%1»; Μαζί του φεύγουν η εικόνα του και οι εικόνες που μπήκαν πάνω του.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Το ταμπλό δεν μπόρεσε να αφαιρεθεί από το %1.</translation>
    </message>
</context>
</TS>
