<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>बोर्ड सहेजे नहीं जा रहे: %1 में लिखा नहीं जा सकता (%2)।</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>बोर्ड सहेजे नहीं जा रहे: %1 लॉक है।</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>ऐसा कोई फ़ोल्डर नहीं</translation>
    </message>
</context>
<context>
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>बोर्ड बनाएँ</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>अभी कोई चित्र नहीं चुना गया।</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>चित्र चुनें (&amp;P)...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>चित्र:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>नाम (&amp;N):</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>पैलेट (&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>बोर्ड बनाएँ (&amp;M)</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>मेरी अपनी पसंद</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>पैलेट के लिए चुने गए चित्र: %1 (ज़्यादा से ज़्यादा %2)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>एक चित्र चुनें</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>चित्र (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>कृपया बोर्ड को ऐसा नाम दें जिसमें &quot;/&quot;, &quot;..&quot; या नियंत्रण वर्ण न हों, और जो सिर्फ़ खाली जगह न हो।</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>इस नाम का आपका अपना एक बोर्ड पहले से है। कृपया कोई दूसरा नाम चुनें।</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>यह फ़ाइल ऐसा चित्र नहीं है जिसे खेल इस्तेमाल कर सके। कृपया PNG, JPEG या SVG चित्र चुनें।</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>यह चित्र ख़राब है और पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>यह चित्र बहुत बड़ा है (50 मेगापिक्सेल से ज़्यादा)। कृपया कोई छोटा चित्र चुनें।</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>कृपया पैलेट के लिए कम से कम एक चित्र चुनें, और ज़्यादा से ज़्यादा %1।</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>बोर्ड %1 में नहीं लिखा जा सका। क्या डिस्क भर गई है?</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>कृपया पहले बोर्ड के लिए एक चित्र चुनें।</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>हाथ में</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>हाथ में, पंक्ति %1, स्तंभ %2</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>हाथ में, बोर्ड से बाहर</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>बोर्ड पर</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>उठाने के लिए</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>खेल का क्षेत्र</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>hi</translation>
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
        <translation>नाम रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>दादी</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>यह बोर्ड</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>सभी बोर्ड</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>आवाज़ का स्तर</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>रिकॉर्ड (&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>रोकें (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>सुनें (&amp;P)</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>फिर से (&amp;G)</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>छोड़ें (&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>भाषा का नाम (&amp;L):</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>इनके चित्र (&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>शब्द (&amp;W):</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>स्तर:</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>भाषा सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>रिकॉर्ड करने के लिए खेल का ध्वनि मॉड्यूल चाहिए, जो मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 में से %1</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>रिकॉर्डिंग हो रही है... नाम बोलें, फिर &quot;रोकें&quot; दबाएँ।</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>कुछ सुनाई नहीं दिया। क्या माइक्रोफ़ोन चालू है और म्यूट तो नहीं है?</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>रिकॉर्डिंग रखी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>रिकॉर्ड हो गया। सुनने के लिए &quot;सुनें&quot; दबाएँ, दोबारा रिकॉर्ड करने के लिए &quot;फिर से&quot;।</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>साउंड सर्वर से संपर्क नहीं हो पा रहा, इसलिए कुछ भी रिकॉर्ड नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>कोई माइक्रोफ़ोन नहीं मिला। कृपया एक माइक्रोफ़ोन लगाएँ और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>माइक्रोफ़ोन म्यूट है। कृपया उसे चालू करें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>रिकॉर्डिंग के दौरान माइक्रोफ़ोन हट गया। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>कृपया भाषा को ऐसा नाम दें जिसमें &quot;/&quot;, &quot;..&quot; या नियंत्रण वर्ण न हों, और जो सिर्फ़ खाली जगह न हो।</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>कृपया पहले कम से कम एक नाम रिकॉर्ड करें।</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>भाषा %1 में नहीं लिखी जा सकी। क्या डिस्क भर गई है?</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>खेल (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>नया (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>खोलें (&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>सहेजें (&amp;S)...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>चित्र के रूप में सहेजें (&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>प्रिंट करें (&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>बंद करें (&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>संपादन (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>पहले जैसा करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>आवाज़ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>कोई आवाज़ नहीं (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>परिचय (&amp;A)</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>पूरी स्क्रीन</translation>
    </message>
    <message>
        <source>&amp;Child Lock</source>
        <translation>बाल लॉक (&amp;C)</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>सहेजी गई फ़ाइल Blip Buddy के पुराने संस्करण की है और अफ़सोस, इस संस्करण में नहीं खुल सकती।</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>सहेजी गई फ़ाइल Blip Buddy के नए संस्करण की है और इस संस्करण में नहीं खुल सकती।</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>सहेजी गई फ़ाइल में %1 से ज़्यादा चित्र हैं, जितने Blip Buddy दिखा सकता है उससे ज़्यादा।</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>फ़ाइल खोली नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>फ़ाइल सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 प्रिंट करें</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>चित्र प्रिंट हो गया।</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>चित्र प्रिंट नहीं हो सका।</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>खेल का बोर्ड लोड करते समय गड़बड़ी हुई।</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>ध्वनि फ़ाइल लोड करते समय गड़बड़ी हुई।</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Blip Buddy फ़ाइलें (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy छोटे बच्चों के लिए एक खेल है: चित्र उठाओ, उनसे खेल का बोर्ड सजाओ और हर चित्र का नाम सुनो।&lt;br&gt;यह मुक्त सॉफ़्टवेयर है, GNU General Public License, संस्करण 3 या उसके बाद के (GPL-3.0-or-later) के तहत।&lt;br&gt;आइकन GNOME Project की Adwaita आइकन थीम से (नए रंगों में), CC BY-SA 3.0 या LGPL-3; चित्र Twitter, Inc और अन्य योगदानकर्ताओं के Twemoji से, CC-BY 4.0; आवाज़ें Festival (CMU ARCTIC slt HTS आवाज़, BSD जैसे लाइसेंस) और eSpeak NG, GPL-3.0-or-later, से बनाई गईं।&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>खेल का बोर्ड (&amp;B)</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>आवाज़ें libsndfile, LGPL-2.1-or-later, और Xiph.Org Foundation के libvorbis, BSD-3-Clause, से डिकोड की गईं।&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>शब्द और भाषाओं के नाम Unicode CLDR, Unicode License v3, से जाँचे गए।&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>बड़ा</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>छोटा</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>उलटा करें</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>घुमाएँ</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>ध्वनि प्रभाव</translation>
    </message>
    <message>
        <source>Choose a Board</source>
        <translation>बोर्ड चुनें</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>गैलरी में रखें</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>गैलरी दिखाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>no</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>डिस्क भर गई है: चित्र गैलरी में नहीं रखा जा सका। पहले रखा गया सब कुछ अब भी वहीं है।</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>चित्र गैलरी में नहीं रखा जा सका।</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>चित्र मिटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>बोर्ड बनाएँ (&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>यह बोर्ड हटाएँ (&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>नाम रिकॉर्ड करें (&amp;R)...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>बोर्ड &quot;%1&quot; हटाएँ? इसका चित्र और इस पर रखे गए चित्र भी इसके साथ चले जाएँगे।</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>बोर्ड %1 से हटाया नहीं जा सका।</translation>
    </message>
</context>
</TS>
