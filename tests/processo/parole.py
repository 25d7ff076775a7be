"""A problem as the game says it to a screen reader ("Calcola i sei noni di
36", "Calcola un terzo di 36"), read back into its numbers."""
import re

NUMERATORI = ["", "un", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci"]
DENOMINATORI = {p: d for d, coppia in enumerate(
    [(), (), ("mezzo", "mezzi"), ("terzo", "terzi"), ("quarto", "quarti"), ("quinto", "quinti"),
     ("sesto", "sesti"), ("settimo", "settimi"), ("ottavo", "ottavi"), ("nono", "noni"),
     ("decimo", "decimi")]) for p in coppia}
PROBLEMA = re.compile(r"Calcola (?:i )?(\w+) (\w+) di (\d+)")


def numeri(trovato):
    """Numerator, denominator and whole number of a match of PROBLEMA."""
    return NUMERATORI.index(trovato.group(1)), DENOMINATORI[trovato.group(2)], int(trovato.group(3))
