<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>Oyun tahtaları saklanmıyor: %1 yazılamıyor (%2).</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>Oyun tahtaları saklanmıyor: %1 kilitli.</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>böyle bir klasör yok</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>Tutuluyor</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>Tutuluyor, satır %1, sütun %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>Tutuluyor, oyun tahtasının dışında</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Oyun tahtasında</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>Almak için</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Oyun alanı</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>tr</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Kaydet...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>&amp;Resim olarak kaydet...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Ya&amp;zdır...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>&amp;Ses</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>Ses&amp;siz</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Blip Buddy &amp;Hakkında</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>Kaydedilen dosya Blip Buddy&apos;nin eski bir sürümüne ait; ne yazık ki bu sürümle açılamıyor.</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>Kaydedilen dosya Blip Buddy&apos;nin daha yeni bir sürümünden ve bu sürümle açılamıyor.</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>Kaydedilen dosyada %1 resimden fazlası var, Blip Buddy&apos;nin gösterebileceğinden fazla.</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>Dosya açılamadı.</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Dosya kaydedilemedi.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 yazdır</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>Resim yazdırıldı.</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>Resim yazdırılamadı.</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>Oyun tahtası yüklenirken hata oluştu.</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>Ses dosyası yüklenirken hata oluştu.</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Blip Buddy dosyaları (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG resimleri (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy küçük çocuklar için bir oyundur: resimleri alın, onlarla bir oyun tahtasını süsleyin ve her birinin adını duyun.&lt;br&gt;Özgür yazılımdır; GNU General Public License, sürüm 3 veya sonrası (GPL-3.0-or-later) ile lisanslanmıştır.&lt;br&gt;Simgeler GNOME Projesi&apos;nin Adwaita simge temasından (yeniden renklendirilmiş), CC BY-SA 3.0 veya LGPL-3; resimler Twitter, Inc ve diğer katkıda bulunanların Twemoji&apos;sinden, CC-BY 4.0; sesler Festival (CMU ARCTIC “slt” HTS sesi, BSD türü lisanslar) ve eSpeak NG ile sentezlenmiştir, GPL-3.0-or-later.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>Oyun &amp;tahtası</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>Sesler libsndfile, LGPL-2.1-or-later, ve Xiph.Org Foundation&apos;ın libvorbis kitaplığıyla çözülür, BSD-3-Clause.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>Sözcükler ve dil adları Unicode CLDR ile denetlendi, Unicode License v3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Aynala</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Ses efektleri</translation>
    </message>
</context>
</TS>
