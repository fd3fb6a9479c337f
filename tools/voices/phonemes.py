#!/usr/bin/env python3
"""eSpeak NG [[phonemes]] for the words of words/ar.tsv and words/uk.tsv.

    tools/voices/phonemes.py ar "السَّمَكَة" ...    (the word with its vowels)
    tools/voices/phonemes.py uk "соб`ака" ...      (` before the stressed vowel)

Prints the word as shown and the text for make_voices.sh, tab-separated.

Arabic: eSpeak NG 1.51 reads unvowelled Arabic with guessed vowels (البقرة as
"albqrt") and vowelled Arabic with faults of its own: a vowel written after
the shadda is lost unless the shadda comes first (Unicode's order is the
other), a diphthong splits into two syllables (البَيْت as "alba-it"), a
doubled w or y becomes a long vowel (السَّيَّارَة as "sa-iyāra"), and the
stress often falls on the article. Here the letters and vowel marks give the
phonemes one by one, the way a teacher reads the word aloud: the last word
in its pause form (ـة as -a, no case ending), a word before it with its case
ending as written or -u, the article's alif silent after a vowel and its l
joined to a sun letter; the stress by the usual rule of Modern Standard
Arabic.

Ukrainian: eSpeak NG 1.51's Ukrainian voice has a dictionary of a few rules and reads
Ukrainian as Russian: unstressed o and e reduced (молоко as "malako"), и as
i, the stress guessed (черепаха on its second syllable). Ukrainian is written
as it is spoken, so the phonemes follow from the letters; only the stress is
not written, and is given here.
"""
import sys

# --- Arabic ---------------------------------------------------------------

FATHA, DAMMA, KASRA, SUKUN, SHADDA = "\u064e", "\u064f", "\u0650", "\u0652", "\u0651"
TANWIN = "\u064b\u064c\u064d"
MARKS = set(FATHA + DAMMA + KASRA + SUKUN + SHADDA + TANWIN + "\u0670")
SHORT = {FATHA: "a", DAMMA: "u", KASRA: "i"}
CONSONANTS = {"ء": "?", "أ": "?", "إ": "?", "ؤ": "?", "ئ": "?", "ب": "b", "ت": "t", "ث": "T",
              "ج": "dZ", "ح": "H", "خ": "X", "د": "d", "ذ": "D", "ر": "R", "ز": "z", "س": "s",
              "ش": "S", "ص": "s[", "ض": "dH", "ط": "t[", "ظ": "Z", "ع": "A", "غ": "Q", "ف": "f",
              "ق": "q", "ك": "k", "ل": "l", "م": "m", "ن": "n", "ه": "h", "ة": "t", "و": "w",
              "ي": "j"}
SUN = set("تثدذرزسشصضطظلن")
VOWELS = ("a:", "i:", "u:", "a", "i", "u")


def letters_of(word):
    """[(letter, marks)] of a word."""
    out = []
    for c in word:
        if c in MARKS and out:
            out[-1][1].append(c)
        else:
            out.append((c, []))
    return out


def segments(word, last, after_vowel):
    """The word's phonemes as a list of consonants and vowels."""
    seq = letters_of(word)
    segs = []
    article = 0
    if len(seq) > 2 and seq[0][0] == "ا" and seq[1][0] == "ل":
        article = 2
        if not after_vowel:
            segs += ["?", "a"]
        sun = seq[2][0] in SUN
        if not sun:
            segs.append("l")
        elif SHADDA not in seq[2][1]:
            segs.append(CONSONANTS[seq[2][0]])   # the l becomes the sun letter
    for i in range(article, len(seq)):
        c, marks = seq[i]
        vowel = next((SHORT[m] for m in marks if m in SHORT), None)
        final = i == len(seq) - 1
        prev_vowel = segs[-1] if segs and segs[-1] in VOWELS else None
        if c in "اى":
            if vowel and i == article and article:     # the alif of الاِبْتِسَامَة
                segs.append(vowel)
            elif prev_vowel == "a":
                segs[-1] = "a:"
            elif i == 0:
                segs += ["?", vowel or "a"]
            else:
                segs.append("a:")
            continue
        if c == "آ":
            segs += ["?", "a:"]
            continue
        if c in "وي" and not vowel and SHADDA not in marks:
            long_vowel = "u:" if c == "و" else "i:"
            if prev_vowel == ("u" if c == "و" else "i"):
                segs[-1] = long_vowel
                continue
            if prev_vowel is None and segs and segs[-1] not in VOWELS and SUKUN not in marks:
                segs.append(long_vowel)      # written without the vowel before it
                continue
        if c == "ة" and final and last:
            if prev_vowel == "a:":
                segs.append("h")
            elif prev_vowel is None:
                segs.append("a")
            continue
        if c == "ي" and final and last and SHADDA in marks and prev_vowel == "i":
            segs[-1] = "i:"                  # the pause form of -iyy
            continue
        if c not in CONSONANTS:
            continue
        ph = CONSONANTS[c]
        segs.append(ph)
        if SHADDA in marks:
            segs.append(ph)
        if vowel and not (final and last):
            segs.append(vowel)
        elif final and not last and not any(m in marks for m in (SUKUN,)) and c != "ة":
            segs.append("u")                 # the case ending before the next word
        elif final and not last and c == "ة":
            segs.append("u")
    return segs, (2 if article and not after_vowel else 0)


def syllables(segs):
    """[(start, vowel index, end)] of the segments."""
    nuclei = [i for i, s in enumerate(segs) if s in VOWELS]
    result = []
    for n, v in enumerate(nuclei):
        start = 0 if n == 0 else result[-1][2]
        if n + 1 < len(nuclei):
            cons = nuclei[n + 1] - v - 1
            end = v + 1 + max(cons - 1, 0)
        else:
            end = len(segs)
        result.append((start, v, end))
    return result


def stressed(segs, skip):
    """The index of the vowel to stress, counting without the article."""
    syl = [s for s in syllables(segs) if s[1] >= skip]
    if not syl:
        return None

    def heavy(s):
        return segs[s[1]].endswith(":") or s[2] - s[1] > 1

    last = syl[-1]
    coda = last[2] - last[1] - 1
    if len(syl) == 1 or segs[last[1]].endswith(":") and coda >= 1 or coda >= 2:
        return last[1]
    if heavy(syl[-2]) or len(syl) == 2:
        return syl[-2][1]
    return syl[-3][1]


def ar_phonemes(text):
    words = text.split()
    out = []
    after_vowel = False
    for n, w in enumerate(words):
        prefix = []
        if w.startswith("وَال"):
            prefix, w, after_vowel = ["w", "a"], w[2:], True
        segs, skip = segments(w, n == len(words) - 1, after_vowel)
        segs = prefix + segs
        at = stressed(segs, skip + len(prefix))
        if at is not None:
            segs[at] = "'" + segs[at]
        out.append("".join(segs))
        after_vowel = segs[-1].lstrip("'") in VOWELS
    return "[[" + " ".join(out) + "]]"


def ar_shown(text):
    return "".join(c for c in text if c not in MARKS)


# --- Ukrainian ------------------------------------------------------------

UK_VOWELS = {"а": "a", "е": "E", "и": "I", "і": "i", "о": "o", "у": "u"}
UK_IOTATED = {"я": "a#", "ю": "u", "є": "E", "ї": "i"}   # after j or a softened consonant
UK_CONSONANTS = {"б": "b", "г": "h", "ґ": "g", "д": "d", "ж": "Z", "з": "z", "й": "j",
              "к": "k", "л": "l", "м": "m", "н": "n", "п": "p", "р": "r", "с": "s",
              "т": "t", "ф": "f", "х": "x", "ц": "ts", "ч": "tS", "ш": "S", "щ": "StS"}
UK_SOFTENABLE = set("дтзсцлнр")


def uk_word(marked):
    # the stressed letters' places, then the word without the marks
    stressed, letters = set(), []
    for c in marked.lower():
        if c == "`":
            stressed.add(len(letters))
        else:
            letters.append(c)
    out = []
    for i, c in enumerate(letters):
        prev = letters[i - 1] if i > 0 else ""
        nxt = letters[i + 1] if i + 1 < len(letters) else ""
        mark = "'" if i in stressed else ""
        if c in UK_VOWELS:
            if c == "і" and prev in UK_SOFTENABLE:
                out[-1] += ";"
            # eSpeak makes a stressed і very short (a loud 40 ms burst)
            out.append(mark + ("i:" if c == "і" and mark else UK_VOWELS[c]))
        elif c in UK_IOTATED:
            if c != "ї" and prev in UK_SOFTENABLE:
                out[-1] += ";"
                out.append(mark + UK_IOTATED[c])
            else:
                out.append("j" + mark + UK_IOTATED[c])
        elif c == "ь":
            if prev in UK_SOFTENABLE:
                out[-1] += ";"
        elif c == "в":
            # after a vowel and not before one, a glide (лев, автобус)
            after_vowel = prev in UK_VOWELS or prev in UK_IOTATED
            before_vowel = nxt in UK_VOWELS or nxt in UK_IOTATED
            out.append("w" if after_vowel and not before_vowel else "v")
        elif c == "д" and nxt in ("ж", "з"):
            out.append("d")
        elif c in UK_CONSONANTS:
            out.append(UK_CONSONANTS[c])
    return "".join(out)


def uk_phonemes(text):
    words = text.replace("«", "").replace("»", "").replace("-", " ").split()
    return "[[" + " ".join(uk_word(w) for w in words) + "]]"


LANGUAGES = {"ar": (ar_shown, ar_phonemes), "uk": (lambda w: w.replace("`", ""), uk_phonemes)}


def main(argv):
    if not argv or argv[0] not in LANGUAGES:
        print("usage: phonemes.py ar|uk WORD...", file=sys.stderr)
        return 2
    shown, phonemes = LANGUAGES[argv[0]]
    for arg in argv[1:]:
        print(f"{shown(arg)}\t{phonemes(arg)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
