#!/usr/bin/python3
# Writes the dBase III files of a GEP folder with Debian's python3-dbf, an implementation of the format that
# is not ours, so that the reading is tested on files it did not write. Each argument after the folder
# names one file relative to it (folders are created, "../" reaches a parent), with its records after '='
# separated by ';', each record its first field's value: "X_DIV.DBF=3A;3B", "../F_UAA.DBF=0123456A".
# The files' fields are those the national files carry for the first field the readers look up; a name
# that is not listed gets one text field CODE; "NAME@FIELDS" gives the fields ("X_ALT.DBF@ALTCOD C(2)").
# A record may give its fields in order separated by '|' ("3A|0|12|30"): numbers for the N fields, dates
# "yyyymmdd" for the D fields, nothing for an empty value.
#   ecrire_dossier_gep.py FOLDER FILE[@FIELDS][=VALUE;VALUE...]...
import datetime
import os
import sys
import warnings

warnings.simplefilter("ignore")
import dbf  # noqa: E402

CHAMPS = {
    "UAA": "UAARNE C(8); UAALIB C(40)",
    "DIV": "DIVCOD C(8); DIVLIB C(40); DIVEFDC N(4,0)",
    "GRO": "GROCOD C(8); GROLIB C(40)",
    "GPD": "GROCOD C(8); DIVCOD C(8)",
    "TMT": "MATCOD C(6); MATLIBL C(40)",
    "IND": "INDNUM C(8); INDNOM C(40)",
    "MEN": "MENCOD C(8); MATCOD C(6)",
    "MEF": "MEFCOD C(11); MEFLIB C(40)",
    "DAF": "DIVCOD C(8); MEFCOD C(11); DAFEFPR N(4,0)",
}


def champs(nom):
    base = os.path.basename(nom).upper()
    code = base[2:].split(".")[0] if base[1:2] == "_" else base.split(".")[0]
    return CHAMPS.get(code, "CODE C(10)")


def valeur_champ(table, nom, texte):
    genre = chr(table.field_info(nom)[0])
    if texte == "":
        return None
    if genre in "NF":
        return float(texte) if "." in texte else int(texte)
    if genre == "D":
        return datetime.date(int(texte[:4]), int(texte[4:6]), int(texte[6:8]))
    return texte


dossier = sys.argv[1]
for argument in sys.argv[2:]:
    nom, _, valeurs = argument.partition("=")
    nom, _, structure = nom.partition("@")
    chemin = os.path.normpath(os.path.join(dossier, nom))
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    table = dbf.Table(chemin, structure or champs(nom), dbf_type="db3", codepage="cp850")
    table.open(dbf.READ_WRITE)
    for valeur in [v for v in valeurs.split(";") if v]:
        table.append(tuple(valeur_champ(table, n, v) for n, v in zip(table.field_names, valeur.split("|"))))
    table.close()
    # python3-dbf lower-cases the extension it adds; keep the name asked for.
    for ecrit in (chemin, os.path.splitext(chemin)[0] + ".dbf"):
        if os.path.exists(ecrit) and ecrit != chemin:
            os.replace(ecrit, chemin)
