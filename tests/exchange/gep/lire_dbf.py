#!/usr/bin/python3
# Reads a dBase III file with Debian's python3-dbf, an implementation of the format that is not ours, and
# prints what it understood: one line of the fields (name:letter:width:decimals), then one line a record,
# the values joined by '|' ('*' before a deleted record). Texts are read in the code page given
# (cp850 by default), dates as yyyymmdd or empty, numbers as Python prints them, logicals as T, F or ?.
#   lire_dbf.py FILE [CODEPAGE]
import sys
import warnings

warnings.simplefilter("ignore")
import dbf  # noqa: E402


def texte(valeur):
    if valeur is None:
        return ""
    if isinstance(valeur, bool):
        return "T" if valeur else "F"
    if hasattr(valeur, "strftime"):
        return valeur.strftime("%Y%m%d")
    return str(valeur).rstrip()


table = dbf.Table(sys.argv[1], codepage=sys.argv[2] if len(sys.argv) > 2 else "cp850")
table.open(dbf.READ_ONLY)
champs = []
for nom in table.field_names:
    info = table.field_info(nom)
    champs.append("%s:%s:%d:%d" % (nom.upper(), chr(info.field_type), info.length, info.decimal))
print(";".join(champs))
for enregistrement in table:
    valeurs = []
    for nom in table.field_names:
        try:
            valeurs.append(texte(enregistrement[nom]))
        except Exception:  # a value python3-dbf refuses
            valeurs.append("?")
    print(("*" if dbf.is_deleted(enregistrement) else "") + "|".join(valeurs))
table.close()
