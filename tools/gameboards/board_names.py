# SPDX-License-Identifier: GPL-3.0-or-later
"""The shipped gameboards' names in the program's other languages, by theme file.

Each keeps one mnemonic ("&") and its letter differs from the other boards' in the same
language, as the Game Board menu needs. The menu sorts by the text as written, "&" and all, so
each name starts with its mnemonic, or (in Arabic, Chinese and Hindi, below) differs from the
others before it: then the menu is in the order of the names as shown.
Chinese and Hindi follow the convention of their keyboards, which type Latin letters: the name
and then the English name's letter in brackets ("花园(&G)"). In Arabic the letter is one that
stands alone in its word (Qt draws the underlined letter apart, so a joined one would lose its
shape): a letter that joins only the one before it, at the start of a word, or the word's last
letter after such a one ("مز&رعة", "عيد ميلا&د"). The English name, the fallback, is the board's own "name" in make_boards.py.
"""

LANGUAGES = ("de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr",
             "ar", "cs", "el", "fi", "hi", "hu", "ro", "ru", "uk", "zh")

NAMES = {
    "default_theme.theme": {
        "de": "&Garten", "es": "&Jardín", "fr": "&Au jardin", "it": "&Il giardino",
        "nl": "&Tuin", "pl": "&Ogród", "pt": "&Jardim", "sv": "&Trädgården", "tr": "&Bahçe",
        "ar": "بستا&ن الزهور", "cs": "&Zahrada", "el": "&Κήπος", "fi": "&Puutarha",
        "hi": "बगीचा (&G)", "hu": "&Kert", "ro": "&Grădina", "ru": "&Сад", "uk": "&Сад",
        "zh": "花园(&G)"},
    "ocean.theme": {
        "de": "&Unter dem Meer", "es": "&Bajo el mar", "fr": "&Sous la mer",
        "it": "&Sotto il mare", "nl": "&Onder de zee", "pl": "&Morskie głębiny",
        "pt": "&O fundo do mar", "sv": "&Under havet", "tr": "&Su altında",
        "ar": "أعما&ق البحر", "cs": "&Mořské hlubiny", "el": "&Βυθός", "fi": "&Syvällä meressä",
        "hi": "गहरा समुद्र (&U)", "hu": "&A tenger alatt", "ro": "&Adâncul mării",
        "ru": "&Морское дно", "uk": "&Морське дно", "zh": "海底世界(&U)"},
    "space.theme": {
        "de": "&Weltall", "es": "&Espacio", "fr": "&Espace", "it": "&Nello spazio",
        "nl": "&Heelal", "pl": "&Kosmos", "pt": "&Espaço", "sv": "&Rymden", "tr": "&Uzay",
        "ar": "رحلة &إلى الفضاء", "cs": "&Vesmír", "el": "&Διάστημα", "fi": "&Avaruus",
        "hi": "अंतरिक्ष (&O)", "hu": "&Világűr", "ro": "&Spațiul cosmic",
        "ru": "&Открытый космос", "uk": "&Відкритий космос", "zh": "外太空(&O)"},
    "winter.theme": {
        "de": "&Schneespaß", "es": "&Invierno", "fr": "&Bonhomme de neige",
        "it": "&Giochi d'inverno", "nl": "&Winterpret", "pl": "&Zimowa zabawa",
        "pt": "&Brincadeiras de inverno", "sv": "&Vinterlek", "tr": "&Kış eğlencesi",
        "ar": "مر&ح في الثلوج", "cs": "&Radovánky na sněhu", "el": "&Χειμωνιάτικα παιχνίδια",
        "fi": "&Talvileikit", "hi": "ठंड की मस्ती (&W)", "hu": "&Havas móka",
        "ro": "&Iarna veselă", "ru": "&Зимние забавы", "uk": "&Зимові забави",
        "zh": "冬日乐趣(&W)"},
    "farm.theme": {
        "de": "&Bauernhof", "es": "&Granja", "fr": "&La ferme", "it": "&Fattoria",
        "nl": "&Boerderij", "pl": "&Farma", "pt": "&Fazenda", "sv": "&Bondgården",
        "tr": "&Çiftlik",
        "ar": "مز&رعة", "cs": "&Farma", "el": "&Φάρμα", "fi": "&Maatila", "hi": "खेत (&F)",
        "hu": "&Tanya", "ro": "&Ferma", "ru": "&Ферма", "uk": "&Ферма", "zh": "农场(&F)"},
    "city.theme": {
        "de": "&In der Stadt", "es": "&Ciudad", "fr": "&Rue de la ville", "it": "&Città",
        "nl": "&Stad", "pl": "&W mieście", "pt": "&Cidade", "sv": "&Staden",
        "tr": "&Şehir sokağı",
        "ar": "شار&ع المدينة", "cs": "&Ulice ve městě", "el": "&Στην πόλη",
        "fi": "&Isossa kaupungissa", "hi": "शहर की सड़क (&C)", "hu": "&Utcai forgalom",
        "ro": "&Orașul", "ru": "&Город", "uk": "&У місті", "zh": "城市街道(&C)"},
    "picnic.theme": {
        "de": "&Picknick", "es": "&Pícnic", "fr": "&Pique-nique", "it": "&Picnic",
        "nl": "&Picknick", "pl": "&Piknik", "pt": "&Piquenique", "sv": "&Picknick",
        "tr": "&Piknik",
        "ar": "نزهة &وغداء", "cs": "&Piknik", "el": "&Πικνίκ", "fi": "&Eväsretki", "hi": "पिकनिक (&P)",
        "hu": "&Piknik", "ro": "&Picnic", "ru": "&Пикник", "uk": "&Пікнік", "zh": "野餐(&P)"},
    "face.theme": {
        "de": "&Verkleide ein Gesicht", "es": "&Disfraza una cara", "fr": "&Déguise un visage",
        "it": "&Travesti una faccia", "nl": "&Gezicht verkleden", "pl": "&Buzia do przebrania",
        "pt": "&Disfarce um rosto", "sv": "&Klä ut ett ansikte", "tr": "&Yüz giydirme",
        "ar": "زيّن &الوجه", "cs": "&Ozdob obličej", "el": "&Μασκάρεψε ένα πρόσωπο",
        "fi": "&Naamiaiset", "hi": "चेहरा सजाओ (&D)", "hu": "&Mókás arc",
        "ro": "&Deghizează o față", "ru": "&Укрась лицо", "uk": "&Оздоб личко",
        "zh": "装扮脸蛋(&D)"},
    "jungle.theme": {
        "de": "&Dschungel", "es": "&Selva", "fr": "&Jungle", "it": "&La giungla",
        "nl": "&Jungle", "pl": "&Dżungla", "pt": "&Selva", "sv": "&Djungeln",
        "tr": "&Tropikal orman",
        "ar": "حيوانات الأدغا&ل", "cs": "&Džungle", "el": "&Ζούγκλα", "fi": "&Viidakko",
        "hi": "घना जंगल (&J)", "hu": "&Dzsungel", "ro": "&Jungla", "ru": "&Жаркие джунгли",
        "uk": "&Жаркі джунглі", "zh": "丛林(&J)"},
    "party.theme": {
        "de": "&Kindergeburtstag", "es": "&Fiesta de cumpleaños", "fr": "&Fête d'anniversaire",
        "it": "&Buon compleanno", "nl": "&Verjaardagsfeest", "pl": "&Urodziny",
        "pt": "&Aniversário", "sv": "&Födelsedagskalas", "tr": "&Doğum günü partisi",
        "ar": "عيد ميلا&د", "cs": "&Narozeniny", "el": "&Γενέθλια",
        "fi": "&Juhlitaan synttäreitä", "hi": "जन्मदिन (&B)", "hu": "&Születésnap",
        "ro": "&Ziua de naștere", "ru": "&День рождения", "uk": "&День народження",
        "zh": "生日派对(&B)"},
    "construction.theme": {
        "de": "&Auf der Baustelle", "es": "&Vamos a construir", "fr": "&Chantier",
        "it": "&Al cantiere", "nl": "&In aanbouw", "pl": "&Na budowie",
        "pt": "&Vamos construir", "sv": "&Nu bygger vi", "tr": "&İnşaat alanı",
        "ar": "ورشة بنا&ء", "cs": "&Stavba", "el": "&Εργοτάξιο", "fi": "&Rakennustyömaa",
        "hi": "इमारत बनाओ (&L)", "hu": "&Építkezés", "ro": "&Șantierul", "ru": "&Большая стройка",
        "uk": "&Будівництво", "zh": "建筑工地(&L)"},
    "kitchen.theme": {
        "de": "&Lecker kochen", "es": "&La cocina", "fr": "&On cuisine", "it": "&Mani in pasta",
        "nl": "&Keuken", "pl": "&Gotujemy", "pt": "&Na cozinha", "sv": "&I köket",
        "tr": "&Afiyet olsun",
        "ar": "أدوا&ت المطبخ", "cs": "&Kuchyně", "el": "&Η κουζίνα μας", "fi": "&Keittiössä",
        "hi": "रसोई (&K)", "hu": "&Főzőcske", "ro": "&Bucătăria", "ru": "&Кухня",
        "uk": "&На кухні", "zh": "厨房(&K)"},
    "beach.theme": {
        "de": "&Ferien am Meer", "es": "&Un día de playa", "fr": "&Vacances à la plage",
        "it": "&Estate al mare", "nl": "&Dagje strand", "pl": "&Lato na plaży",
        "pt": "&Um dia na praia", "sv": "&Hav och strand", "tr": "&Haydi plaja",
        "ar": "رمال وأموا&ج", "cs": "&Léto u moře", "el": "&Αμμουδιά", "fi": "&Uimaranta",
        "hi": "समुद्र तट (&S)", "hu": "&Nyár a strandon", "ro": "&La plajă", "ru": "&Летний пляж",
        "uk": "&Літній пляж", "zh": "沙滩(&S)"},
    "castle.theme": {
        "de": "&Zauberschloss", "es": "&Había una vez", "fr": "&Il était une fois",
        "it": "&Regno delle fiabe", "nl": "&Er was eens", "pl": "&Czarodziejski zamek",
        "pt": "&Reino encantado", "sv": "&Ett sagoslott", "tr": "&Masal diyarı",
        "ar": "ذات مر&ة", "cs": "&Hrad z pohádky", "el": "&Το μαγικό κάστρο",
        "fi": "&Lumottu linna", "hi": "महल (&M)", "hu": "&Elvarázsolt kastély",
        "ro": "&Castelul fermecat", "ru": "&Волшебный замок", "uk": "&Казковий замок",
        "zh": "魔法城堡(&M)"},
    "camp.theme": {
        "de": "&Camping im Wald", "es": "&Acampada", "fr": "&Nuit en forêt",
        "it": "&Una notte in tenda", "nl": "&Lekker kamperen", "pl": "&Spanie w namiocie",
        "pt": "&Hora de acampar", "sv": "&Läger i skogen", "tr": "&Ormanda kamp",
        "ar": "ليلة تحت النجو&م", "cs": "&Tábor v lese", "el": "&Νύχτα στο δάσος",
        "fi": "&Yö metsässä", "hi": "तंबू में रात (&T)", "hu": "&Cserkésztábor",
        "ro": "&Tabăra din pădure", "ru": "&Ночь в лесу", "uk": "&Табір у лісі",
        "zh": "森林露营(&T)"},
    "pets.theme": {
        "de": "&Haustiere", "es": "&Mascotas", "fr": "&Mes animaux", "it": "&Dolci amici di casa",
        "nl": "&Mijn huisdieren", "pl": "&Hau, miau i przyjaciele", "pt": "&Meus bichinhos",
        "sv": "&Mina husdjur", "tr": "&Evcil hayvanlar",
        "ar": "قطط وكلا&ب", "cs": "&Chováme zvířátka", "el": "&Οι φίλοι μας τα ζωάκια",
        "fi": "&Omat lemmikit", "hi": "हमारे पालतू (&H)", "hu": "&Otthoni kedvencek",
        "ro": "&Micii prieteni de acasă", "ru": "&Хвостатые друзья", "uk": "&Хвостаті друзі",
        "zh": "家中宠物(&H)"},
}
