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
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>Tahta yap</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>Henüz resim seçilmedi.</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>&amp;Resim seç...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Resim:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>&amp;Palet:</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>Tahtayı &amp;yap</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>Kendi karışımım</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>Palet için seçilen resimler: %1 (en çok %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Bir resim seç</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Resimler (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Lütfen tahtaya &quot;/&quot;, &quot;..&quot; ya da denetim karakteri içermeyen, yalnızca boşluktan oluşmayan bir ad verin.</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>Bu adla kendi tahtanız zaten var. Lütfen başka bir ad seçin.</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>Bu dosya oyunun kullanabileceği bir resim değil. Lütfen PNG, JPEG ya da SVG bir resim seçin.</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>Bu resim bozuk ve okunamıyor.</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>Bu resim çok büyük (50 megapikselden fazla). Lütfen daha küçük bir resim seçin.</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>Lütfen palet için en az bir, en çok %1 resim seçin.</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>Tahta %1 içine yazılamadı. Disk dolu mu?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>Lütfen önce tahta için bir resim seçin.</translation>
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
        <translation>İsimleri kaydet</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Bu tahta</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Bütün tahtalar</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>D&amp;urdur</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>D&amp;inle</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>&amp;Yeniden</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Atla</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>&amp;Dil adı:</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>&amp;Resimler:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Sözcükler:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Düzey:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>Di&amp;li kaydet</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>Kayıt için oyunun ses modülü gerekiyor, ama eksik.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>Kaydediliyor... Adı söyleyin, sonra Durdur&apos;a basın.</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>Hiçbir şey duyulmadı. Mikrofon açık ve sessize alınmamış mı?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>Kayıt saklanamadı.</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>Kaydedildi. Dinlemek için Dinle&apos;ye, yeniden kaydetmek için Yeniden&apos;e basın.</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>Ses sunucusuna ulaşılamıyor, bu yüzden hiçbir şey kaydedilemez.</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>Mikrofon bulunamadı. Lütfen bir mikrofon takıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>Mikrofon sessize alınmış. Lütfen açıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>Kayıt sırasında mikrofon kayboldu. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>Lütfen dile &quot;/&quot;, &quot;..&quot; ya da denetim karakteri içermeyen, yalnızca boşluktan oluşmayan bir ad verin.</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>Lütfen önce en az bir ad kaydedin.</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>Dil %1 içine yazılamadı. Disk dolu mu?</translation>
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
        <source>&amp;Child Lock</source>
        <translation>Ç&amp;ocuk kilidi</translation>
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
    <message>
        <source>Choose a Board</source>
        <translation>Bir oyun tahtası seç</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>Galeride sakla</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>Galeriyi göster</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>Disk dolu: resim galeride saklanamadı. Daha önce saklananların hepsi hâlâ orada.</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>Resim galeride saklanamadı.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Resim silinemedi.</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>&amp;Tahta yap...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>Bu tahtayı &amp;sil...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>İsimleri &amp;kaydet...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>&quot;%1&quot; tahtası kaldırılsın mı? Resmi ve üzerine konan resimler de gider.</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>Tahta %1 içinden kaldırılamadı.</translation>
    </message>
</context>
</TS>
