#!/usr/bin/env bash
# The direct course service end to end, on free ports in a fresh data folder: SPR makes two users, one in
# the group "Modification", one in "Consultation". The first deletes two courses the base does not hold
# (IServiceCoursDirect.Supprimer, the list travelling as idents): each is counted under
# CODE_REFUS_COURS_INEXISTANT; a duplication of one answers 0 for it. The second may not delete a course
# (insufficient rights, the refusal in the server's journal); the writer's interface
# (IServiceCours_DirectBasNiveau) answers no client, the supervisor neither. After a stop and a restart the
# service answers the same again.
# (A new base has no neutral weighting nor general modality registered yet, the defaults every new course
# takes: creations are shown by the service's tests, not here, until the base registers them.)
#   cours_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# The whole school year, weeks 1 to 52, as the 7 bytes of a week set.
annee="#FEFFFFFFFFFF1F"
demarrer_avec_modif_et_consult

# MODIF deletes the course of ident 0 twice: both counted, nothing else refused (a count travels as its
# 8 bytes: the code, 3 zero bytes, the number of courses).
lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.Supprimer "[0,0]" []
[ "$code" = 0 ] || echec "MODIF n'a pas pu appeler la suppression (code $code)"
grep -q "^Result = \[#0100000002000000\]$" <<<"$sortie" ||
  echec "les deux cours absents auraient dû être comptés"
lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.Dupliquer "[0]" 0 "$annee" 0 dupCreerSurModele
[ "$code" = 0 ] || echec "MODIF n'a pas pu appeler la duplication (code $code)"
grep -q "^Result = \[0\]$" <<<"$sortie" || echec "la duplication d'un cours absent aurait dû répondre 0"

# A creation of no course answers none, its resources' list (numbers whose table their genre chooses)
# read on both sides.
lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.CreerCoursSimples 0 SemaineAB "$annee" 1 0 [] \
  Professeur 0 vrai
[ "$code" = 0 ] || echec "MODIF n'a pas pu appeler la création (code $code)"
grep -q "^Result = \[\]$" <<<"$sortie" || echec "une création de zéro cours aurait dû n'en donner aucun"

# CONSULT may not delete a course: refused before the service runs, journalled.
lancer "$mdp_consult" --login CONSULT --appeler IServiceCoursDirect.Supprimer "[0]" []
refuse_faute_de_droits IServiceCoursDirect Supprimer CONSULT

# The writer answers no client, the supervisor neither.
lancer "$mdp_spr" --login SPR --appeler IServiceCours_DirectBasNiveau.DoSupprimerCours 0
[ "$code" != 0 ] || echec "l'appel distant de IServiceCours_DirectBasNiveau a été admis"
! grep -q "Appel de IServiceCours_DirectBasNiveau.DoSupprimerCours : réussi" <<<"$sortie" ||
  echec "l'appel distant de IServiceCours_DirectBasNiveau a réussi"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"

# After a restart the service answers again.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.Supprimer "[0]" []
[ "$code" = 0 ] || echec "la suppression après le redémarrage a échoué (code $code)"
grep -q "^Result = \[#0100000001000000\]$" <<<"$sortie" ||
  echec "le cours absent aurait dû être compté après le redémarrage"
arreter
echo "cours_bout_en_bout : réussi"
