#!/usr/bin/env python3
"""Ukrainian word -> eSpeak NG [[phonemes]], with the stress marked by hand.

    tools/voices/uk_phonemes.py "соб`ака" ...      (` before the stressed vowel)

eSpeak NG 1.51's Ukrainian voice has a dictionary of a few rules and reads
Ukrainian as Russian: unstressed o and e reduced (молоко as "malako"), и as
i, the stress guessed (черепаха on its second syllable). Ukrainian is written
as it is spoken, so the phonemes follow from the letters; only the stress is
not written, and is given here. Prints the shown word (without the marks) and
the text for make_voices.sh, tab-separated.
"""
import sys

VOWELS = {"а": "a", "е": "E", "и": "I", "і": "i", "о": "o", "у": "u"}
IOTATED = {"я": "a#", "ю": "u", "є": "E", "ї": "i"}   # after j or a softened consonant
CONSONANTS = {"б": "b", "г": "h", "ґ": "g", "д": "d", "ж": "Z", "з": "z", "й": "j",
              "к": "k", "л": "l", "м": "m", "н": "n", "п": "p", "р": "r", "с": "s",
              "т": "t", "ф": "f", "х": "x", "ц": "ts", "ч": "tS", "ш": "S", "щ": "StS"}
SOFTENABLE = set("дтзсцлнр")


def word_phonemes(marked):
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
        if c in VOWELS:
            if c == "і" and prev in SOFTENABLE:
                out[-1] += ";"
            # eSpeak makes a stressed і very short (a loud 40 ms burst)
            out.append(mark + ("i:" if c == "і" and mark else VOWELS[c]))
        elif c in IOTATED:
            if c != "ї" and prev in SOFTENABLE:
                out[-1] += ";"
                out.append(mark + IOTATED[c])
            else:
                out.append("j" + mark + IOTATED[c])
        elif c == "ь":
            if prev in SOFTENABLE:
                out[-1] += ";"
        elif c == "в":
            # after a vowel and not before one, a glide (лев, автобус)
            after_vowel = prev in VOWELS or prev in IOTATED
            before_vowel = nxt in VOWELS or nxt in IOTATED
            out.append("w" if after_vowel and not before_vowel else "v")
        elif c == "д" and nxt in ("ж", "з"):
            out.append("d")
        elif c in CONSONANTS:
            out.append(CONSONANTS[c])
    return "".join(out)


def phonemes(text):
    words = text.replace("«", "").replace("»", "").replace("-", " ").split()
    return "[[" + " ".join(word_phonemes(w) for w in words) + "]]"


def main(argv):
    for arg in argv:
        print(f"{arg.replace('`', '')}\t{phonemes(arg)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
