# SPDX-License-Identifier: GPL-3.0-or-later
"""The shipped gameboards' names in the program's other languages, by theme file.

Each keeps one mnemonic ("&") and its letter differs from the other boards' in the same
language, as the Game Board menu needs. The menu sorts by the text as written, "&" and all, so
each name starts with its mnemonic: then the menu is in the order of the names as shown. The
English name, the fallback, is the board's own "name" in make_boards.py.
"""

LANGUAGES = ("de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr")

NAMES = {
    "default_theme.theme": {
        "de": "&Garten", "es": "&Jardín", "fr": "&Au jardin", "it": "&Il giardino",
        "nl": "&Tuin", "pl": "&Ogród", "pt": "&Jardim", "sv": "&Trädgården", "tr": "&Bahçe"},
    "ocean.theme": {
        "de": "&Unter dem Meer", "es": "&Bajo el mar", "fr": "&Sous la mer",
        "it": "&Sotto il mare", "nl": "&Onder de zee", "pl": "&Morskie głębiny",
        "pt": "&O fundo do mar", "sv": "&Under havet", "tr": "&Su altında"},
    "space.theme": {
        "de": "&Weltall", "es": "&Espacio", "fr": "&Espace", "it": "&Nello spazio",
        "nl": "&Heelal", "pl": "&Kosmos", "pt": "&Espaço", "sv": "&Rymden", "tr": "&Uzay"},
    "winter.theme": {
        "de": "&Schneespaß", "es": "&Invierno", "fr": "&Bonhomme de neige",
        "it": "&Giochi d'inverno", "nl": "&Winterpret", "pl": "&Zimowa zabawa",
        "pt": "&Brincadeiras de inverno", "sv": "&Vinterlek", "tr": "&Kış eğlencesi"},
    "farm.theme": {
        "de": "&Bauernhof", "es": "&Granja", "fr": "&La ferme", "it": "&Fattoria",
        "nl": "&Boerderij", "pl": "&Farma", "pt": "&Fazenda", "sv": "&Bondgården",
        "tr": "&Çiftlik"},
    "city.theme": {
        "de": "&In der Stadt", "es": "&Ciudad", "fr": "&Rue de la ville", "it": "&Città",
        "nl": "&Stad", "pl": "&W mieście", "pt": "&Cidade", "sv": "&Staden",
        "tr": "&Şehir sokağı"},
    "picnic.theme": {
        "de": "&Picknick", "es": "&Pícnic", "fr": "&Pique-nique", "it": "&Picnic",
        "nl": "&Picknick", "pl": "&Piknik", "pt": "&Piquenique", "sv": "&Picknick",
        "tr": "&Piknik"},
    "face.theme": {
        "de": "&Verkleide ein Gesicht", "es": "&Disfraza una cara", "fr": "&Déguise un visage",
        "it": "&Travesti una faccia", "nl": "&Gezicht verkleden", "pl": "&Buzia do przebrania",
        "pt": "&Disfarce um rosto", "sv": "&Klä ut ett ansikte", "tr": "&Yüz giydirme"},
    "jungle.theme": {
        "de": "&Dschungel", "es": "&Selva", "fr": "&Jungle", "it": "&La giungla",
        "nl": "&Jungle", "pl": "&Dżungla", "pt": "&Selva", "sv": "&Djungeln",
        "tr": "&Tropikal orman"},
    "party.theme": {
        "de": "&Kindergeburtstag", "es": "&Fiesta de cumpleaños", "fr": "&Fête d'anniversaire",
        "it": "&Buon compleanno", "nl": "&Verjaardagsfeest", "pl": "&Urodziny",
        "pt": "&Aniversário", "sv": "&Födelsedagskalas", "tr": "&Doğum günü partisi"},
}
