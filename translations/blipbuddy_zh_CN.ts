<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoardKeeper</name>
    <message>
        <source>Boards are not being kept: %1 cannot be written (%2).</source>
        <translation>场景无法保留：无法写入 %1（%2）。</translation>
    </message>
    <message>
        <source>Boards are not being kept: %1 is locked.</source>
        <translation>场景无法保留：%1 已被锁定。</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>没有这个文件夹</translation>
    </message>
</context>
<context>
    <name>MakeBoardDialog</name>
    <message>
        <source>Make a Board</source>
        <translation>制作场景</translation>
    </message>
    <message>
        <source>No picture chosen yet.</source>
        <translation>还没有选择图片。</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>选择图片(&amp;P)...</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>图片：</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>P&amp;alette:</source>
        <translation>图片栏(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Make the Board</source>
        <translation>制作场景(&amp;M)</translation>
    </message>
    <message>
        <source>A mix of my own</source>
        <translation>我自己的组合</translation>
    </message>
    <message>
        <source>Pictures chosen for the palette: %1 (at most %2)</source>
        <translation>为图片栏选择的图片：%1（最多 %2）</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>选择一张图片</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Please give the board a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>请给场景起一个名字，不要包含“/”、“..”或控制字符，也不要只有空格。</translation>
    </message>
    <message>
        <source>There is a board of your own with that name already. Please choose another name.</source>
        <translation>已经有一个同名的自制场景了。请换一个名字。</translation>
    </message>
    <message>
        <source>This file is not a picture the game can use. Please choose a PNG, JPEG or SVG picture.</source>
        <translation>这个文件不是游戏能使用的图片。请选择 PNG、JPEG 或 SVG 图片。</translation>
    </message>
    <message>
        <source>This picture is damaged and cannot be read.</source>
        <translation>这张图片已损坏，无法读取。</translation>
    </message>
    <message>
        <source>This picture is too large (more than 50 megapixels). Please choose a smaller one.</source>
        <translation>这张图片太大了（超过 5000 万像素）。请选择一张小一点的。</translation>
    </message>
    <message>
        <source>Please choose at least one picture for the palette, and at most %1.</source>
        <translation>请为图片栏至少选择一张图片，最多 %1 张。</translation>
    </message>
    <message>
        <source>The board could not be written into %1. Is the disk full?</source>
        <translation>场景无法写入 %1。磁盘满了吗？</translation>
    </message>
    <message>
        <source>Please choose a picture for the board first.</source>
        <translation>请先为场景选择一张图片。</translation>
    </message>
</context>
<context>
    <name>PlayGround</name>
    <message>
        <source>Held</source>
        <translation>拿在手里</translation>
    </message>
    <message>
        <source>Held, row %1, column %2</source>
        <translation>拿在手里，第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>Held, off the board</source>
        <translation>拿在手里，在场景外面</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>在场景上</translation>
    </message>
    <message>
        <source>To pick up</source>
        <translation>可以拿起</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>游戏区</translation>
    </message>
</context>
<context>
    <name>ProgramTranslator</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this catalogue</comment>
        <translation>zh_CN</translation>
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
        <translation>录制名称</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>奶奶</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>这个场景</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>所有场景</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>录音(&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>重录(&amp;G)</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>跳过(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Language name:</source>
        <translation>语言名称(&amp;L)：</translation>
    </message>
    <message>
        <source>P&amp;ictures of:</source>
        <translation>图片来自(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>词语(&amp;W)：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>&amp;Save the Language</source>
        <translation>保存语言(&amp;S)</translation>
    </message>
    <message>
        <source>Recording needs the game&apos;s sound module, which is missing.</source>
        <translation>录音需要游戏的声音模块，但找不到它。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>Recording... Say the name, then press Stop.</source>
        <translation>正在录音... 请说出名称，然后按“停止”。</translation>
    </message>
    <message>
        <source>Nothing was heard. Is the microphone switched on and not muted?</source>
        <translation>什么也没听到。麦克风打开了吗？是不是静音了？</translation>
    </message>
    <message>
        <source>The recording could not be kept.</source>
        <translation>录音无法保存。</translation>
    </message>
    <message>
        <source>Recorded. Press Play to hear it, Again to record it anew.</source>
        <translation>录好了。按“播放”可以听，按“重录”可以重新录。</translation>
    </message>
    <message>
        <source>The sound server cannot be reached, so nothing can be recorded.</source>
        <translation>无法连接声音服务器，所以不能录音。</translation>
    </message>
    <message>
        <source>No microphone was found. Please plug one in and try again.</source>
        <translation>没有找到麦克风。请插上麦克风再试一次。</translation>
    </message>
    <message>
        <source>The microphone is muted. Please switch it on and try again.</source>
        <translation>麦克风已静音。请打开麦克风再试一次。</translation>
    </message>
    <message>
        <source>The microphone went away while recording. Please try again.</source>
        <translation>录音时麦克风断开了。请再试一次。</translation>
    </message>
    <message>
        <source>Please give the language a name without &quot;/&quot;, &quot;..&quot; or control characters, not only spaces.</source>
        <translation>请给语言起一个名字，不要包含“/”、“..”或控制字符，也不要只有空格。</translation>
    </message>
    <message>
        <source>Please record at least one name first.</source>
        <translation>请先至少录制一个名称。</translation>
    </message>
    <message>
        <source>The language could not be written into %1. Is the disk full?</source>
        <translation>语言无法写入 %1。磁盘满了吗？</translation>
    </message>
</context>
<context>
    <name>TopLevel</name>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>打开(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Save &amp;as Picture...</source>
        <translation>保存为图片(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>语音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>关闭声音(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Show Full Screen</source>
        <translation>全屏显示</translation>
    </message>
    <message>
        <source>&amp;Child Lock</source>
        <translation>儿童锁(&amp;C)</translation>
    </message>
    <message>
        <source>The saved file is from an old version of Blip Buddy and unfortunately cannot be opened with this version.</source>
        <translation>这个保存的文件来自旧版 Blip Buddy，很遗憾，这个版本无法打开它。</translation>
    </message>
    <message>
        <source>The saved file is from a newer version of Blip Buddy and cannot be opened with this version.</source>
        <translation>这个保存的文件来自更新版本的 Blip Buddy，这个版本无法打开它。</translation>
    </message>
    <message>
        <source>The saved file holds more than %1 pictures, more than Blip Buddy can show.</source>
        <translation>这个保存的文件中有超过 %1 张图片，超出了 Blip Buddy 能显示的数量。</translation>
    </message>
    <message>
        <source>Could not load file.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>无法保存文件。</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>打印 %1</translation>
    </message>
    <message>
        <source>Picture successfully printed.</source>
        <translation>图片已打印。</translation>
    </message>
    <message>
        <source>Could not print picture.</source>
        <translation>无法打印图片。</translation>
    </message>
    <message>
        <source>Error while loading the playground.</source>
        <translation>加载场景时出错。</translation>
    </message>
    <message>
        <source>Error while loading the sound file.</source>
        <translation>加载声音文件时出错。</translation>
    </message>
    <message>
        <source>Blip Buddy files (*.stickface)</source>
        <translation>Blip Buddy 文件 (*.stickface)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Blip Buddy is a game for young children: pick up pictures and decorate a gameboard with them, and hear each one named.&lt;br&gt;It is free software, licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;br&gt;Icons from the Adwaita icon theme by the GNOME Project (recoloured), CC BY-SA 3.0 or LGPL-3; pictures from Twemoji by Twitter, Inc and other contributors, CC-BY 4.0; voices synthesised with Festival (CMU ARCTIC slt HTS voice, BSD-style licences) and eSpeak NG, GPL-3.0-or-later.&lt;br&gt;</source>
        <translation>Blip Buddy 是一款给小朋友玩的游戏：拿起图片，用它们装饰场景，还能听到每张图片的名字。&lt;br&gt;它是自由软件，采用 GNU General Public License 第 3 版或更高版本（GPL-3.0-or-later）授权。&lt;br&gt;图标来自 GNOME 项目的 Adwaita 图标主题（重新着色），CC BY-SA 3.0 或 LGPL-3；图片来自 Twitter, Inc 及其他贡献者的 Twemoji，CC-BY 4.0；语音由 Festival（CMU ARCTIC slt HTS 语音，BSD 类许可证）和 eSpeak NG 合成，GPL-3.0-or-later。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Game &amp;Board</source>
        <translation>场景(&amp;B)</translation>
    </message>
    <message>
        <source>Voices decoded with libsndfile, LGPL-2.1-or-later, and libvorbis by the Xiph.Org Foundation, BSD-3-Clause.&lt;br&gt;</source>
        <translation>语音由 libsndfile（LGPL-2.1-or-later）和 Xiph.Org 基金会的 libvorbis（BSD-3-Clause）解码。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Words and language names checked against the Unicode CLDR, Unicode License v3.&lt;br&gt;</source>
        <translation>词语和语言名称已对照 Unicode CLDR 核对，Unicode License v3。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Choose a Board</source>
        <translation>选择场景</translation>
    </message>
    <message>
        <source>Keep in the Gallery</source>
        <translation>保存到画廊</translation>
    </message>
    <message>
        <source>Show the Gallery</source>
        <translation>打开画廊</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The disk is full: the picture could not be kept in the gallery. Everything kept before is still there.</source>
        <translation>磁盘已满：图片无法保存到画廊。以前保存的内容都还在。</translation>
    </message>
    <message>
        <source>The picture could not be kept in the gallery.</source>
        <translation>图片无法保存到画廊。</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>图片无法删除。</translation>
    </message>
    <message>
        <source>&amp;Make a Board...</source>
        <translation>制作场景(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Remove This Board...</source>
        <translation>移除这个场景(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Record Names...</source>
        <translation>录制名称(&amp;R)...</translation>
    </message>
    <message>
        <source>Remove the board &quot;%1&quot;? Its picture and the pictures put on it go with it.</source>
        <translation>要移除场景“%1”吗？它的图片和放在上面的图片都会一起移除。</translation>
    </message>
    <message>
        <source>The board could not be removed from %1.</source>
        <translation>无法从 %1 移除场景。</translation>
    </message>
</context>
</TS>
