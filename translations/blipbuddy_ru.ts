<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Поля не сохраняются: не удаётся записать %1 (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Поля не сохраняются: %1 заблокирован.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>нет такой папки</translation>
    </message>
</context>
<context>
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Сделать поле</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Картинка ещё не выбрана.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Выбрать &amp;картинку...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Картинка:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>&amp;Палитра:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Сделать поле</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Свой набор</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Картинок выбрано для палитры: %1 (не больше %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Выбрать картинку</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Картинки (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Пожалуйста, дайте полю название без «/», «..» и управляющих символов, и не из одних пробелов.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>У вас уже есть своё поле с таким названием. Пожалуйста, выберите другое название.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Этот файл — не картинка, которую игра может использовать. Пожалуйста, выберите картинку PNG, JPEG или SVG.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Эта картинка повреждена, её не удаётся прочитать.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Эта картинка слишком большая (больше 50 мегапикселей). Пожалуйста, выберите картинку поменьше.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Пожалуйста, выберите для палитры хотя бы одну картинку и не больше %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Не удалось записать поле в %1. Может быть, диск заполнен?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Пожалуйста, сначала выберите картинку для поля.</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>В руке</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>В руке, ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>В руке, за пределами поля</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>На поле</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Можно взять</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Игровая зона</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>ru</translation>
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
        <translation>Запись названий</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Бабушка</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Это поле</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Все поля</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Уровень звука</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Запись</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>С&amp;топ</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Прослушать</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>&amp;Ещё раз</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>П&amp;ропустить</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>&amp;Название языка:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>&amp;Картинки из:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>С&amp;лова:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>&amp;Сохранить язык</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Для записи нужен звуковой модуль игры, а его нет.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Идёт запись... Скажите название, потом нажмите «Стоп».</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Ничего не было слышно. Микрофон включён и звук на нём не отключён?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Запись не удалось сохранить.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Записано. «Прослушать» — послушать, «Ещё раз» — записать заново.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Нет связи со звуковым сервером, поэтому записывать нельзя.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Микрофон не найден. Пожалуйста, подключите микрофон и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Звук микрофона отключён. Пожалуйста, включите его и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Микрофон пропал во время записи. Пожалуйста, попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Пожалуйста, дайте языку название без «/», «..» и управляющих символов, и не из одних пробелов.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Пожалуйста, сначала запишите хотя бы одно название.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Не удалось записать язык в %1. Может быть, диск заполнен?</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новое поле</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Сохранить как &amp;картинку...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Голос</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Без звука</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>&amp;Child Lock</source>
        <translation>&amp;Детский режим</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Сохранённый файл сделан старой версией Blip Buddy, и, к сожалению, эта версия не может его открыть.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Сохранённый файл сделан более новой версией Blip Buddy, и эта версия не может его открыть.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>В сохранённом файле больше %1 картинок — больше, чем может показать Blip Buddy.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Печать: %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>Картинка напечатана.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Не удалось напечатать картинку.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Ошибка при загрузке игрового поля.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Ошибка при загрузке звукового файла.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Файлы Blip Buddy (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Картинки PNG (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy — игра для маленьких детей: бери картинки, украшай ими игровое поле и слушай, как называется каждая.&lt;br&gt;Это свободная программа, её лицензия — GNU General Public License версии 3 или более поздней (GPL-3.0-or-later).&lt;br&gt;Значки из темы значков Adwaita проекта GNOME (перекрашены), CC BY-SA 3.0 или LGPL-3; картинки из Twemoji от Twitter, Inc и других участников, CC-BY 4.0; голоса синтезированы с помощью Festival (голос CMU ARCTIC slt для HTS, лицензии в стиле BSD) и eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>Игровое по&amp;ле</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Голоса декодируются с помощью libsndfile, LGPL-2.1-or-later, и libvorbis от Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Слова и названия языков сверены с Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Choose a Board</source>
        <translation>Выбрать поле</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Сохранить в галерею</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Показать галерею</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Диск заполнен: картинку не удалось сохранить в галерею. Всё, что было сохранено раньше, на месте.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Картинку не удалось сохранить в галерею.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Картинку не удалось удалить.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>Сделать по&amp;ле...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>&amp;Удалить это поле...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Записать названия...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Удалить поле «%1»? Вместе с ним исчезнут его картинка и все картинки на нём.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Не удалось удалить поле из %1.</translation>
    </message>
</context>
</TS>
