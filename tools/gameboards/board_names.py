# SPDX-License-Identifier: GPL-3.0-or-later
"""The shipped gameboards' names in the program's other languages, by theme file.

Each keeps one mnemonic ("&") and its letter differs from the other boards' in the same
language, as the Game Board menu needs. The English name, the fallback, is the board's own
"name" in make_boards.py.
"""

LANGUAGES = ("de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr")

NAMES = {
    "default_theme.theme": {
        "de": "&Garten", "es": "El &jardín", "fr": "Au &jardin",
        "it": "Il &giardino", "nl": "In de &tuin", "pl": "&Ogród",
        "pt": "No &jardim", "sv": "&Trädgården", "tr": "&Bahçe"},
    "ocean.theme": {
        "de": "&Unter dem Meer", "es": "Bajo el &mar", "fr": "&Sous la mer",
        "it": "Sotto il &mare", "nl": "Onder de &zee", "pl": "Pod &wodą",
        "pt": "No fundo do &mar", "sv": "Under &havet", "tr": "Denizin &altında"},
    "space.theme": {
        "de": "&Weltall", "es": "El &espacio", "fr": "Dans l'&espace",
        "it": "Nello &spazio", "nl": "In de &ruimte", "pl": "&Kosmos",
        "pt": "No &espaço", "sv": "I &rymden", "tr": "&Uzay"},
    "winter.theme": {
        "de": "Wi&nterspaß", "es": "Diversión de &invierno", "fr": "Plaisirs d'&hiver",
        "it": "Giochi d'&inverno", "nl": "&Winterpret", "pl": "&Zimowa zabawa",
        "pt": "Diversão de &inverno", "sv": "&Vinterlek", "tr": "&Kış eğlencesi"},
    "farm.theme": {
        "de": "&Bauernhof", "es": "La &granja", "fr": "À la &ferme",
        "it": "La &fattoria", "nl": "Op de &boerderij", "pl": "&Farma",
        "pt": "Na &fazenda", "sv": "På &bondgården", "tr": "&Çiftlik"},
    "city.theme": {
        "de": "In der &Stadt", "es": "En la &ciudad", "fr": "En &ville",
        "it": "In &città", "nl": "In de &stad", "pl": "W &mieście",
        "pt": "Na &cidade", "sv": "I &staden", "tr": "Şehir &sokağı"},
    "picnic.theme": {
        "de": "&Picknick", "es": "&Pícnic", "fr": "&Pique-nique",
        "it": "&Picnic", "nl": "&Picknick", "pl": "&Piknik",
        "pt": "&Piquenique", "sv": "&Picknick", "tr": "&Piknik"},
    "face.theme": {
        "de": "Gesicht &verkleiden", "es": "&Disfrazar una cara", "fr": "&Déguiser un visage",
        "it": "&Travestire una faccia", "nl": "&Gezicht verkleden", "pl": "Przebierz &buzię",
        "pt": "&Disfarçar um rosto", "sv": "&Klä ut ett ansikte", "tr": "Yüz &giydirme"},
    "jungle.theme": {
        "de": "&Dschungel", "es": "La &selva", "fr": "Dans la jun&gle",
        "it": "La gi&ungla", "nl": "In de &jungle", "pl": "&Dżungla",
        "pt": "Na &selva", "sv": "I &djungeln", "tr": "&Yağmur ormanı"},
    "party.theme": {
        "de": "&Kindergeburtstag", "es": "&Fiesta de cumpleaños", "fr": "&Anniversaire",
        "it": "Festa di c&ompleanno", "nl": "&Verjaardagsfeest", "pl": "&Urodziny",
        "pt": "Festa de &aniversário", "sv": "&Födelsedagskalas", "tr": "&Doğum günü partisi"},
}
