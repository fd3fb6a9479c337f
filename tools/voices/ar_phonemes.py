#!/usr/bin/env python3
"""Arabic word written with its vowels (tashkeel) -> eSpeak NG [[phonemes]].

    tools/voices/ar_phonemes.py "السَّمَكَة" ...

eSpeak NG 1.51 reads unvowelled Arabic with guessed vowels (البقرة as
"albqrt") and vowelled Arabic with faults of its own: a vowel written after
the shadda is lost unless the shadda comes first (Unicode's order is the
other), a diphthong splits into two syllables (البَيْت as "alba-it"), a
doubled w or y becomes a long vowel (السَّيَّارَة as "sa-iyāra"), and the
stress often falls on the article. Here the letters and vowel marks give the
phonemes one by one, the way a teacher reads the word aloud: the last word
in its pause form (ـة as -a, no case ending), a word before it with its case
ending as written or -u, the article's alif silent after a vowel and its l
joined to a sun letter; the stress by the usual rule of Modern Standard
Arabic. Prints the word as shown (without vowel marks) and the text for
make_voices.sh, tab-separated.
"""
import sys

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


def phonemes(text):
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


def shown(text):
    return "".join(c for c in text if c not in MARKS)


def main(argv):
    for arg in argv:
        print(f"{shown(arg)}\t{phonemes(arg)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
