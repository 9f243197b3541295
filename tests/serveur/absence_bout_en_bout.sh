#!/usr/bin/env bash
# The absences end to end, on free ports in a fresh data folder: SPR makes a group of the modification kind
# with that kind's default rights (the example group "Modification" of a new users base does not manage the
# teachers' absences) and two users, one in it, one in "Consultation"; the first makes a teacher, then,
# while a supervisor's client
# listens, an absence reason (IServiceMotifAbsenceRessource.Creer) and the teacher's absence on the first
# day (IServiceAbsenceRessource.Creer, the courses under it cancelled: none here), and the listener
# receives both. The second may not make an absence (insufficient rights, the refusal in the server's
# journal, nothing made). After a stop and a restart both are there: the reason's label is taken, the
# absence's memo is set by the number it was given, and the base the server serves holds the label and
# the memo.
#   absence_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

mdp_spr="Secret-$(($$ % 10000))"
mdp_modif="Modif-$(($$ % 10000))"
mdp_consult="Consu-$(($$ % 10000))"
# A reason's label keeps 25 characters.
libelle="Stage$(($$ % 10000))"
memo="Memo$(($$ % 10000))"
entree_serveur=$mdp_spr demarrer "$dossier/serveur1.sortie" --mot-de-passe-superviseur

# The 72 bytes of a rights record (elementary rights, cross-cutting rights, 32 bytes each, right n bit
# n mod 8 of byte n div 8; then the weeks before and after, 4 bytes each) as the client writes an array:
# the modification kind's defaults.
droits_modification() {
  local -a octets=()
  local i plage debut fin n
  for ((i = 0; i < 72; i++)); do octets[i]=0; done
  inclure() {  # set offset, ranges "a-b"...
    local base=$1
    shift
    for plage in "$@"; do
      debut=${plage%-*}
      fin=${plage#*-}
      for ((n = debut; n <= fin; n++)); do octets[base + n / 8]=$((octets[base + n / 8] | 1 << (n % 8))); done
    done
  }
  inclure 0 1-99 102-106 110-110 112-113 115-142 152-255
  inclure 32 1-67 80-116 133-133 136-137 139-139 142-144 146-159 162-167 177-255
  octets[64]=52
  octets[68]=52
  local texte
  texte=$(printf '%s,' "${octets[@]}")
  echo "[${texte%,}]"
}
lancer "$mdp_spr" --login SPR --appeler IServiceGroupeUtilisateurs.Creer GA_Modif "Absences" "$(droits_modification)"
[ "$code" = 0 ] || echec "le superviseur n'a pas pu créer le groupe (code $code)"
groupe=$(sed -n 's/^aNumeroCree = \([0-9]\+\)$/\1/p' <<<"$sortie")
[ -n "$groupe" ] || echec "le numéro du groupe n'est pas donné"
utilisateur MODIF "$mdp_modif" "$groupe"
utilisateur CONSULT "$mdp_consult" 3

lancer "$mdp_modif" --login MODIF --appeler IServiceProfesseur.Creer "ABSENT$(($$ % 10000))" Paul
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer le professeur (code $code)"
prof=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$prof" ] || echec "le numéro du professeur n'est pas donné"

# A supervisor listens while MODIF creates the reason, then the absence: a personal reason for the
# teachers, the pupils' absence for the groups, classes and parts, none for the rooms.
ecouter 8 2
lancer "$mdp_modif" --login MODIF --appeler IServiceMotifAbsenceRessource.Creer 255 \
  "[Personnel,AbsEleve,AbsEleve,AbsEleve,SMAucun]" "$libelle" madAucun
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer le motif (code $code)"
grep -q "Appel de IServiceMotifAbsenceRessource.Creer : réussi" <<<"$sortie" || echec "la création du motif n'est pas dite"
motif=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$motif" ] || echec "le numéro du motif n'est pas donné"
lancer "$mdp_modif" --login MODIF --appeler IServiceAbsenceRessource.Creer 0 7 "$motif" "$prof" Professeur vrai faux
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer l'absence (code $code)"
grep -q "Appel de IServiceAbsenceRessource.Creer : réussi" <<<"$sortie" || echec "la création de l'absence n'est pas dite"
absence=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$absence" ] || echec "le numéro de l'absence n'est pas donné"
fin_ecoute
ordres_recus 2 ||
  echec "le client à l'écoute n'a pas reçu le motif et l'absence"

# CONSULT may not make an absence: refused before the service runs, journalled, nothing made.
lancer "$mdp_consult" --login CONSULT --appeler IServiceAbsenceRessource.Creer 8 15 "$motif" "$prof" Professeur vrai faux
[ "$code" = 4 ] || echec "CONSULT aurait dû être refusé (code $code)"
grep -q "TResultatBaseDroitsInsuffisants" <<<"$sortie" || echec "le refus n'est pas celui des droits insuffisants"
for _ in $(seq 1 50); do
  journal | grep -q "Appel refusé : .*service IServiceAbsenceRessource, méthode Creer : login CONSULT" && break
  sleep 0.1
done
journal | grep -q "Appel refusé : .*service IServiceAbsenceRessource, méthode Creer : login CONSULT" ||
  echec "l'appel refusé n'est pas journalisé"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"

# Saved at the stop; after the restart the reason's label is taken and the absence, known by its number,
# takes a memo; the served base holds both.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_modif" --login MODIF --appeler IServiceMotifAbsenceRessource.Creer 255 \
  "[Personnel,AbsEleve,AbsEleve,AbsEleve,SMAucun]" "$libelle" madAucun
[ "$code" != 0 ] || echec "un second motif du même libellé a été créé après le redémarrage"
lancer "$mdp_modif" --login MODIF --appeler IServiceAbsenceRessource.ModifierMemoAbsence "$absence" "$memo"
[ "$code" = 0 ] || echec "l'absence n'est plus là après le redémarrage (code $code)"
lancer "$mdp_spr" --login SPR --base "$dossier/servie"
[ "$code" = 0 ] || echec "la base servie au second lancement n'a pas pu être téléchargée (code $code)"
contient "$dossier/servie" "$libelle" || echec "la base servie au second lancement n'a pas le motif"
contient "$dossier/servie" "$memo" || echec "la base servie au second lancement n'a pas l'absence"
arreter
echo "absence_bout_en_bout : réussi"
