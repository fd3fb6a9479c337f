<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Поля не зберігаються: не вдається записати %1 (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Поля не зберігаються: %1 заблоковано.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>немає такої теки</translation>
    </message>
</context>
<context>
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Зробити поле</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Картинку ще не вибрано.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Вибрати &amp;картинку...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Картинка:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Назва:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>&amp;Палітра:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;Зробити поле</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Власний набір</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Картинок вибрано для палітри: %1 (щонайбільше %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Вибрати картинку</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Картинки (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Будь ласка, дайте полю назву без «/», «..» чи керівних символів і не з самих пропусків.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>У вас уже є власне поле з такою назвою. Будь ласка, виберіть іншу назву.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Цей файл не є картинкою, яку гра може використати. Будь ласка, виберіть картинку PNG, JPEG або SVG.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Ця картинка пошкоджена, її не вдається прочитати.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Ця картинка завелика (понад 50 мегапікселів). Будь ласка, виберіть меншу.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Будь ласка, виберіть для палітри принаймні одну картинку і не більше %1.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Не вдалося записати поле в %1. Може, диск заповнений?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Будь ласка, спершу виберіть картинку для поля.</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>У руці</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>У руці, рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>У руці, поза полем</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>На полі</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Можна взяти</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Ігрова зона</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>uk</translation>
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
        <translation>Запис назв</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Бабуся</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Це поле</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Усі поля</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Рівень звуку</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Запис</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>С&amp;топ</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Прослухати</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>&amp;Ще раз</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>П&amp;ропустити</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>&amp;Назва мови:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>&amp;Картинки з:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>С&amp;лова:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>З&amp;берегти мову</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Для запису потрібен звуковий модуль гри, а його немає.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Іде запис... Скажіть назву, потім натисніть «Стоп».</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Нічого не було чути. Мікрофон увімкнено і звук на ньому не вимкнено?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Запис не вдалося зберегти.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Записано. «Прослухати» — послухати, «Ще раз» — записати наново.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Немає зв’язку зі звуковим сервером, тому записати нічого не можна.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Мікрофон не знайдено. Будь ласка, під’єднайте мікрофон і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Звук мікрофона вимкнено. Будь ласка, увімкніть його і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Мікрофон зник під час запису. Будь ласка, спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Будь ласка, дайте мові назву без «/», «..» чи керівних символів і не з самих пропусків.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Будь ласка, спершу запишіть хоча б одну назву.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Не вдалося записати мову в %1. Може, диск заповнений?</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нове поле</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Відкрити...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Зберегти...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>Зберегти як &amp;картинку...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Друк...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Зміни</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>Г&amp;олос</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Без звуку</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>&amp;Child Lock</source>
        <translation>Дитячий &amp;режим</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Збережений файл зроблено старою версією Blip Buddy, і, на жаль, ця версія не може його відкрити.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Збережений файл зроблено новішою версією Blip Buddy, і ця версія не може його відкрити.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>У збереженому файлі понад %1 картинок — більше, ніж може показати Blip Buddy.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Не вдалося відкрити файл.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Не вдалося зберегти файл.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Друк: %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>Картинку надруковано.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Не вдалося надрукувати картинку.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Помилка під час завантаження ігрового поля.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Помилка під час завантаження звукового файлу.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Файли Blip Buddy (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Картинки PNG (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy — гра для маленьких дітей: бери картинки, прикрашай ними ігрове поле і слухай, як називається кожна.&lt;br&gt;Це вільна програма за ліцензією GNU General Public License версії 3 або новішої (GPL-3.0-or-later).&lt;br&gt;Піктограми з теми піктограм Adwaita проєкту GNOME (перефарбовані), CC BY-SA 3.0 або LGPL-3; картинки з Twemoji від Twitter, Inc та інших учасників, CC-BY 4.0; голоси синтезовано за допомогою Festival (голос CMU ARCTIC slt для HTS, ліцензії в стилі BSD) та eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>Ігрове &amp;поле</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Голоси декодуються за допомогою libsndfile, LGPL-2.1-or-later, та libvorbis від Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Слова й назви мов звірено з Unicode CLDR, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Менше</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Віддзеркалити</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Звукові ефекти</translation>
    </message>
    <message>
        <source>Choose a Board</source>
        <translation>Вибрати поле</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Зберегти в галереї</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Показати галерею</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>так</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Диск заповнений: картинку не вдалося зберегти в галереї. Усе, що було збережено раніше, на місці.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Картинку не вдалося зберегти в галереї.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Картинку не вдалося видалити.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>Зробити по&amp;ле...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>&amp;Прибрати це поле...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>&amp;Записати назви...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>Прибрати поле «%1»? Разом із ним зникнуть його картинка і всі картинки на ньому.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Не вдалося прибрати поле з %1.</translation>
    </message>
</context>
</TS>
