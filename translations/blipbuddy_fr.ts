<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Les plateaux ne sont pas conservés : impossible d&apos;écrire %1 (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Les plateaux ne sont pas conservés : %1 est verrouillé.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>dossier introuvable</translation>
    </message>
</context>
<context>
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Créer un plateau</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Aucune image choisie pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Choisir une &amp;image...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>P&amp;alette :</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Créer le plateau</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Un mélange à moi</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Images choisies pour la palette : %1 (au plus %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Images (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Donnez au plateau un nom sans « / », « .. » ni caractères de contrôle, pas seulement des espaces.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Vous avez déjà un plateau de ce nom. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Ce fichier n&apos;est pas une image utilisable par le jeu. Choisissez une image PNG, JPEG ou SVG.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Cette image est abîmée et ne peut pas être lue.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Cette image est trop grande (plus de 50 mégapixels). Choisissez-en une plus petite.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Choisissez au moins une image pour la palette, et au plus %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Le plateau n&apos;a pas pu être écrit dans %1. Le disque est-il plein ?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Choisissez d&apos;abord une image pour le plateau.</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Tenue</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Tenue, ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Tenue, hors du plateau</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Sur le plateau</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>À prendre</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Aire de jeu</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>fr</translation>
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
        <translation>Enregistrer des noms</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Mamie</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Ce plateau</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Tous les plateaux</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Niveau sonore</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>Nom de la &amp;langue :</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>&amp;Images de :</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Mots :</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>Enre&amp;gistrer la langue</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>L&apos;enregistrement a besoin du module de son du jeu, qui manque.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Enregistrement... Dites le nom, puis appuyez sur Arrêter.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Rien n&apos;a été entendu. Le micro est-il allumé et non coupé ?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être gardé.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Enregistré. Appuyez sur Écouter pour l&apos;entendre, sur Recommencer pour l&apos;enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Le serveur de son est injoignable : rien ne peut être enregistré.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Aucun micro n&apos;a été trouvé. Branchez-en un et réessayez.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Le micro est coupé. Activez-le et réessayez.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Le micro a disparu pendant l&apos;enregistrement. Réessayez.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Donnez à la langue un nom sans « / », « .. » ni caractères de contrôle, pas seulement des espaces.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Enregistrez d&apos;abord au moins un nom.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>La langue n&apos;a pas pu être écrite dans %1. Le disque est-il plein ?</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Enregistrer comme &amp;image...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Voix</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Sans son</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Blip Buddy</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>&amp;Child Lock</source>
        <translation>&amp;Verrou enfant</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Le fichier enregistré provient d&apos;une ancienne version de Blip Buddy et ne peut malheureusement pas être ouvert avec cette version.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Le fichier enregistré provient d&apos;une version plus récente de Blip Buddy et ne peut pas être ouvert avec cette version.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>Le fichier enregistré contient plus de %1 images, plus que Blip Buddy ne peut en afficher.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Impossible d&apos;enregistrer le fichier.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimer %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>L&apos;image a été imprimée.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Impossible d&apos;imprimer l&apos;image.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Erreur lors du chargement du plateau de jeu.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Erreur lors du chargement du fichier son.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Fichiers Blip Buddy (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy est un jeu pour les jeunes enfants&#xa0;: on prend des images, on en décore un plateau de jeu et on entend le nom de chacune.&lt;br&gt;C&apos;est un logiciel libre, sous licence GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later).&lt;br&gt;Icônes du thème d&apos;icônes Adwaita du projet GNOME (recolorées), CC BY-SA 3.0 ou LGPL-3&#xa0;; images de Twemoji par Twitter, Inc et d&apos;autres contributeurs, CC-BY 4.0&#xa0;; voix synthétisées avec Festival (voix HTS «&#xa0;slt&#xa0;» de CMU ARCTIC, licences de type BSD) et eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>&amp;Plateau</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Voix décodées avec libsndfile, LGPL-2.1-or-later, et libvorbis de la Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Mots et noms des langues vérifiés avec l&apos;Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Choose a Board</source>
        <translation>Choisir un plateau</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Garder dans la galerie</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Montrer la galerie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Le disque est plein : l’image n’a pas pu être gardée dans la galerie. Tout ce qui a été gardé avant est toujours là.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>L’image n’a pas pu être gardée dans la galerie.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>L’image n’a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>&amp;Créer un plateau...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>Supp&amp;rimer ce plateau...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Enregistrer des noms...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Supprimer le plateau « %1 » ? Son image et les images posées dessus disparaissent avec lui.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Le plateau n&apos;a pas pu être supprimé de %1.</translation>
    </message>
</context>
</TS>
