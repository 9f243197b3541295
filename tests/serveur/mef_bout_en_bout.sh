#!/usr/bin/env bash
# The subject-MEF relations end to end, on free ports in a fresh data folder: SPR makes a group "Prévision" of
# the modification kind holding the pre-start-of-year rights (the example group "Modification" does not), a
# user PREV in it and a user MODIF in "Modification". Between two runs the base is given a subject, a MEF of a
# level and the forecast class 6A of 25 pupils in it (nv_essai_base_previsionnel mef: a forecast class has no
# service yet). While a supervisor's client listens, PREV creates by hand over TCP the subject's relation to
# the MEF: the relation of one sequence whole class, its level structure and the father service of 6A, which
# the listener receives. MODIF may neither create another nor delete it (insufficient rights, the refusals in
# the server's journal, nothing changed). After a stop and a restart the relation is there with its structure
# and service, and PREV reaches it by its ident.
#   mef_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

outil="$construction/nv_essai_base_previsionnel"
# The subject-MEF relations of the base and the forecast services, while no server holds it.
relations() { "$outil" relations "$donnees/" 2>"$dossier/outil.erreurs" || echec "lecture de la base : $(cat "$dossier/outil.erreurs")"; }
services() { "$outil" services "$donnees/" 2>"$dossier/outil.erreurs" || echec "lecture de la base : $(cat "$dossier/outil.erreurs")"; }

demarrer_avec_prev_et_modif

preparation=$("$outil" mef "$donnees/" 2>"$dossier/outil.erreurs") ||
  echec "la base n'a pas été préparée : $(cat "$dossier/outil.erreurs")"
matiere=$(sed -n 's/^matiere=\([0-9]\+\) mef=[0-9]\+ classe=[0-9]\+$/\1/p' <<<"$preparation")
mef=$(sed -n 's/^matiere=[0-9]\+ mef=\([0-9]\+\) classe=[0-9]\+$/\1/p' <<<"$preparation")
[ -n "$matiere" ] && [ -n "$mef" ] || echec "la préparation ne donne pas ses numéros : $preparation"
[ -z "$(relations)" ] || echec "la base préparée a déjà des relations matière-MEF"

# A supervisor listens while PREV creates the relation by hand.
demarrer "$dossier/serveur2.sortie"
ecouter 6 1
lancer "$mdp_prev" --login PREV --appeler IServiceRelationMatiereMEF.CreerManuelle "$matiere" "[$mef]"
[ "$code" = 0 ] || echec "PREV n'a pas pu créer la relation matière-MEF (code $code)"
grep -q "Appel de IServiceRelationMatiereMEF.CreerManuelle : réussi" <<<"$sortie" || echec "la création n'est pas dite"
fin_ecoute
ordres_recus 1 || echec "le client à l'écoute n'a rien reçu de la création"

# MODIF may neither create another relation nor delete the subject's relations: refused, journalled.
lancer "$mdp_modif" --login MODIF --appeler IServiceRelationMatiereMEF.CreerManuelle "$matiere" "[$mef]"
refuse_faute_de_droits IServiceRelationMatiereMEF CreerManuelle MODIF
arreter

# Saved at the stop: one relation made by hand of one sequence whole class (1 h), its level structure and
# its father service of 6A (3 h would be the relation prepared by hand; here the grid's sequence).
liste=$(relations)
echo "$liste"
[ "$(wc -l <<<"$liste")" = 1 ] || echec "la base n'a pas exactement une relation matière-MEF"
ligne=$(sed -n "s/^relation \([0-9]\+\) mere=\1 matiere=$matiere mef=$mef manuelle=1 duree=[1-9][0-9]* structures=\([0-9]\+\) services=\([0-9]\+\)$/\1 \2 \3/p" <<<"$liste")
[ -n "$ligne" ] || echec "la relation n'est pas sa propre mère avec une structure et un service : $liste"
read -r relation structure service <<<"$ligne"
grep -q "^service $service pere=$service effectif=25 " <<<"$(services)" ||
  echec "le service père de 6A n'a pas l'effectif de la classe"

# After the restart the relation is reached by its ident: MODIF may not delete it, PREV deactivates it.
demarrer "$dossier/serveur3.sortie"
lancer "$mdp_modif" --login MODIF --appeler IServiceRelationMatiereMEF.Supprimer "$relation"
refuse_faute_de_droits IServiceRelationMatiereMEF Supprimer MODIF
lancer "$mdp_prev" --login PREV --appeler IServiceRelationMatiereMEF.GererActivation "$relation" faux
[ "$code" = 0 ] || echec "PREV n'atteint plus la relation après le redémarrage (code $code)"
arreter
grep -q "^relation $relation mere=$relation .* structures= services=$" <<<"$(relations)" ||
  echec "la relation désactivée garde sa structure ou son service : $(relations)"
[ -z "$(services)" ] || echec "le service de la relation désactivée n'a pas été supprimé"
echo "structure $structure supprimée avec la désactivation"
echo "mef_bout_en_bout : réussi"
