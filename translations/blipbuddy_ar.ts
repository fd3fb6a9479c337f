<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>لا تُحفظ اللوحات: تعذّرت الكتابة في %1 (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>لا تُحفظ اللوحات: %1 مقفل.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>لا يوجد مجلد كهذا</translation>
    </message>
</context>
<context>
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>صنع لوحة</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>لم تُختر أي صورة بعد.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>اختر صور&amp;ة...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>الصورة:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;الاسم:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>مجموعة الصو&amp;ر:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>&amp;إنشاء اللوحة</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>مزيج من اختياري</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>الصور المختارة للمجموعة: %1 (%2 على الأكثر)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>صور (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>من فضلك أعطِ اللوحة اسمًا بلا «/» أو «..» أو محارف تحكم، وليس مسافات فقط.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>لديك لوحة بهذا الاسم من قبل. من فضلك اختر اسمًا آخر.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>هذا الملف ليس صورة يمكن للعبة استخدامها. من فضلك اختر صورة PNG أو JPEG أو SVG.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>هذه الصورة تالفة ولا يمكن قراءتها.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>هذه الصورة كبيرة جدًا (أكثر من 50 ميغابكسل). من فضلك اختر صورة أصغر.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>من فضلك اختر صورة واحدة على الأقل للمجموعة، و%1 على الأكثر.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>تعذّرت كتابة اللوحة في %1. هل القرص ممتلئ؟</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>من فضلك اختر صورة للوحة أولًا.</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>في اليد</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>في اليد، الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>في اليد، خارج اللوحة</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>على اللوحة</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>جاهزة للالتقاط</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>منطقة اللعب</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>ar</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RecordNamesDialog</name>
    <message>
        <source>Record Names</source>
        <translation>تسجيل الأسماء</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>جدتي</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>هذه اللوحة</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>كل اللوحات</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>ابد&amp;أ التسجيل</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;إيقاف</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>استما&amp;ع</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>مر&amp;ة أخرى</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>تجاو&amp;ز</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>&amp;اسم اللغة:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>صو&amp;ر من:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>الكلما&amp;ت:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>المستوى:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>حفظ هذ&amp;ه اللغة</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>التسجيل يحتاج إلى وحدة الصوت في اللعبة، وهي غير موجودة.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>جارٍ التسجيل... قل الاسم، ثم اضغط «إيقاف».</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>لم يُسمع شيء. هل الميكروفون يعمل وغير مكتوم؟</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>تعذّر الاحتفاظ بالتسجيل.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>تم التسجيل. اضغط «استماع» لتسمعه، و«مرة أخرى» لتسجّله من جديد.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>تعذّر الوصول إلى خادم الصوت، لذلك لا يمكن تسجيل أي شيء.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>لم يُعثر على ميكروفون. من فضلك صِل ميكروفونًا وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>الميكروفون مكتوم. من فضلك شغّله وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>انفصل الميكروفون أثناء التسجيل. من فضلك حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>من فضلك أعطِ اللغة اسمًا بلا «/» أو «..» أو محارف تحكم، وليس مسافات فقط.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>من فضلك سجّل اسمًا واحدًا على الأقل أولًا.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>تعذّرت كتابة اللغة في %1. هل القرص ممتلئ؟</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;اللعبة</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>ابد&amp;أ من جديد</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>فتح ملف محفو&amp;ظ...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;احفظ...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>حفظ كصو&amp;رة...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>طباعة الصور&amp;ة...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>خر&amp;وج</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>تعديلا&amp;ت</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>تر&amp;اجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;إعادة</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>الكلا&amp;م</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>بلا صو&amp;ت</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعد&amp;ة</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>حو&amp;ل البرنامج</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>&amp;Child Lock</source>
        <translation>قفل الأطفا&amp;ل</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>الملف المحفوظ من إصدار قديم من Blip Buddy، وللأسف لا يمكن فتحه بهذا الإصدار.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>الملف المحفوظ من إصدار أحدث من Blip Buddy، ولا يمكن فتحه بهذا الإصدار.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>في الملف المحفوظ أكثر من %1 صورة، أكثر مما يستطيع Blip Buddy عرضه.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>تعذّر فتح الملف.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>تعذّر حفظ الملف.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>طباعة %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>تمت طباعة الصورة.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>تعذّرت طباعة الصورة.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>حدث خطأ أثناء تحميل لوحة اللعب.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>حدث خطأ أثناء تحميل ملف الصوت.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>ملفات Blip Buddy (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy لعبة للأطفال الصغار: التقط الصور وزيّن بها لوحة اللعب، واسمع اسم كل صورة.&lt;br&gt;هذا البرنامج حر، مرخّص بموجب رخصة جنو العمومية GNU General Public License، الإصدار 3 أو أحدث (GPL-3.0-or-later).&lt;br&gt;الأيقونات من سمة أيقونات Adwaita من مشروع GNOME (بألوان جديدة)، CC BY-SA 3.0 أو LGPL-3؛ الصور من Twemoji من Twitter, Inc ومساهمين آخرين، CC-BY 4.0؛ الأصوات مُركّبة بواسطة Festival (صوت CMU ARCTIC slt لـ HTS، تراخيص على نمط BSD) و eSpeak NG، GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>لوحات الألعا&amp;ب</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>فُكّ ترميز الأصوات بواسطة libsndfile، LGPL-2.1-or-later، و libvorbis من مؤسسة Xiph.Org، BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>رُوجعت الكلمات وأسماء اللغات وفق Unicode CLDR، Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>أكبر</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>أصغر</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>المؤثرات الصوتية</translation>
    </message>
    <message>
        <source>Choose a Board</source>
        <translation>اختر لوحة</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>احتفظ بها في المعرض</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>اعرض المعرض</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>القرص ممتلئ: تعذّر الاحتفاظ بالصورة في المعرض. كل ما احتُفظ به من قبل ما زال موجودًا.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>تعذّر الاحتفاظ بالصورة في المعرض.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>تعذّر حذف الصورة.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>صنع لوحة من صور&amp;ك...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>&amp;إزالة هذه اللوحة...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>تسجيل &amp;الأسماء...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>هل تريد إزالة اللوحة «%1»؟ ستذهب معها صورتها والصور الموضوعة عليها.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>تعذّرت إزالة اللوحة من %1.</translation>
    </message>
</context>
</TS>
