#!/usr/bin/env bash
# The forecast end to end, on free ports in a fresh data folder: SPR makes a group "Prévision" of the
# modification kind holding the pre-start-of-year rights (the example group "Modification" does not), a
# user PREV in it and a user MODIF in "Modification". Between two runs the
# base is given what no client can make yet (a subject, a MEF, the forecast class 6A of 25 pupils in it,
# the subject's relation to the MEF of 3 h whole class; nv_essai_base_previsionnel). While a supervisor's
# client listens, PREV creates over TCP the father service of the relation for 6A, gives it a head count,
# then the marker -101 (its default head count, the 25 pupils), and the listener receives the changes.
# MODIF may neither delete it nor change its head count (insufficient rights, the refusals in the server's
# journal, nothing changed). After a stop and a restart the father is there with its head count and its
# son, and PREV reaches it by the number it was given.
#   previsionnel_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

outil="$construction/nv_essai_base_previsionnel"
# The forecast services of the base, while no server holds it.
services() { "$outil" services "$donnees/" 2>"$dossier/outil.erreurs" || echec "lecture de la base : $(cat "$dossier/outil.erreurs")"; }

demarrer_avec_prev_et_modif

preparation=$("$outil" preparer "$donnees/" 2>"$dossier/outil.erreurs") ||
  echec "la base n'a pas été préparée : $(cat "$dossier/outil.erreurs")"
relation=$(sed -n 's/^relation=\([0-9]\+\) classe=[0-9]\+$/\1/p' <<<"$preparation")
classe=$(sed -n 's/^relation=[0-9]\+ classe=\([0-9]\+\)$/\1/p' <<<"$preparation")
[ -n "$relation" ] && [ -n "$classe" ] || echec "la préparation ne donne pas ses numéros : $preparation"
liste=$(services)
[ -z "$liste" ] || echec "la base préparée a déjà des services prévisionnels"

# A supervisor listens while PREV creates the father service of the relation for 6A.
demarrer "$dossier/serveur2.sortie"
ecouter 8 3
lancer "$mdp_prev" --login PREV \
  --appeler IServiceServicePrevisionnel.CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev \
  "$relation" "$classe" faux
[ "$code" = 0 ] || echec "PREV n'a pas pu créer le service prévisionnel (code $code)"
numero=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$numero" ] || echec "le numéro du service prévisionnel n'est pas donné"
lancer "$mdp_prev" --login PREV --appeler IServiceServicePrevisionnel.ModifierEffectif "$numero" 7
[ "$code" = 0 ] || echec "PREV n'a pas pu donner un effectif au service (code $code)"
lancer "$mdp_prev" --login PREV --appeler IServiceServicePrevisionnel.ModifierEffectif "$numero" 0xFFFFFF9B
[ "$code" = 0 ] || echec "PREV n'a pas pu donner l'effectif par défaut au service (code $code)"
grep -q "Appel de IServiceServicePrevisionnel.ModifierEffectif : réussi" <<<"$sortie" ||
  echec "la modification de l'effectif n'est pas dite"
fin_ecoute
ordres_recus 3 ||
  echec "le client à l'écoute n'a pas reçu la création et les deux effectifs"

# MODIF may neither delete it nor change its head count: refused before the service runs, journalled.
for appel in "Supprimer $numero" "ModifierEffectif $numero 3"; do
  read -r methode arguments <<<"$appel"
  # shellcheck disable=SC2086
  lancer "$mdp_modif" --login MODIF --appeler "IServiceServicePrevisionnel.$methode" $arguments
  [ "$code" = 4 ] || echec "MODIF aurait dû être refusé pour $methode (code $code)"
  grep -q "TResultatBaseDroitsInsuffisants" <<<"$sortie" || echec "le refus de $methode n'est pas celui des droits"
  motif="Appel refusé : .*service IServiceServicePrevisionnel, méthode $methode : login MODIF"
  for _ in $(seq 1 50); do
    journal | grep -q "$motif" && break
    sleep 0.1
  done
  journal | grep -q "$motif" || echec "l'appel refusé de $methode n'est pas journalisé"
done
arreter

# Saved at the stop: the father, its own father, its default head count of 25 and its 3 h whole class, with
# its son of the same head count; the refused calls changed nothing.
liste=$(services)
echo "$liste"
pere="service $numero pere=$numero effectif=25 fils=1 desactive=0 durees=180,0,0"
grep -qx "$pere" <<<"$liste" || echec "le père attendu n'est pas dans la base : $pere"
[ "$(grep -c "effectif=25" <<<"$liste")" = 2 ] || echec "le père et son fils n'ont pas l'effectif par défaut"
[ "$(wc -l <<<"$liste")" = 2 ] || echec "la base n'a pas exactement le père et son fils"

# After the restart the service is reached by its number.
demarrer "$dossier/serveur3.sortie"
lancer "$mdp_prev" --login PREV --appeler IServiceServicePrevisionnel.ModifierEffectif "$numero" 0xFFFFFF9B
[ "$code" = 0 ] || echec "PREV n'atteint plus le service après le redémarrage (code $code)"
arreter
grep -qx "$pere" <<<"$(services)" || echec "le père n'a pas survécu au second redémarrage"
echo "previsionnel_bout_en_bout : réussi"
