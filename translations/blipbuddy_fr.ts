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
</context>
</TS>
