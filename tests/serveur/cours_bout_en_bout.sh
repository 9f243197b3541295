#!/usr/bin/env bash
# The direct course service end to end, on free ports in a fresh data folder: SPR makes two users, one in
# the group "Modification", one in "Consultation", and gives the year its weeks (every week of the year,
# the odd ones as fortnight 1, the even ones as fortnight 2: a new base has none, and a course is made
# only on weeks of its frequency), as the year's settings do through the year parameters' service (the
# base has the grid of a new base, Monday to Saturday, ten sequences of two places). The first user
# deletes two courses the base does not hold (IServiceCoursDirect.Supprimer, the list travelling as
# idents): each is counted under CODE_REFUS_COURS_INEXISTANT; a duplication of one answers 0 for it. Then, while a supervisor's client listens, it creates a subject and two courses of it
# (CreerCoursSimples), duplicates the first (Dupliquer) and deletes the second; the listener receives
# each change. The second user may not delete a course (insufficient rights, the refusal in the server's
# journal); the writer's interface (IServiceCours_DirectBasNiveau) answers no client, the supervisor
# neither. While the supervisor listens again, the first user places the first course, moves it and
# takes it off the grid (IServicePlacementCoursDirect, under the placement right), then places the
# duplicate; the listener receives each change; the second user may not place a course. After a stop and
# a restart the deleted course's ident is refused as naming no course, and the base holds exactly the
# first course, off the grid, and its duplicate, at the place it was left. Last, the resources of a course
# of its own: MODIF adds a room to it on weeks 1 to 10 and takes it out again, CONSULT may not, a listener
# receives both changes and a restart keeps each (see ressources_d_un_cours). And a substitute course over a
# placed course: refused unforced with its blocking course, refused to MODIF and to a remote call of the
# substitutes' own interface, made forced as a listener hears it, the placed course cancelled on its weeks
# to make room, kept by a restart (see substitut_d_un_cours). Then a teacher replaced in three courses,
# the middle one refused (see remplacer_un_professeur).
#   cours_bout_en_bout.sh <source folder> <build folder>
set -euo pipefail
racine=$1
construction=$2
source "$racine/tests/serveur/support/bout_en_bout_commun.sh"

# A subject's label and code no new base holds.
libelle="MATH$(($$ % 10000))"
code_matiere="M$(($$ % 10000))"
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

# Without weeks in the year, a course has none of its frequency.
lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.CreerCoursSimples 1 SemaineAB "$annee" 1 0 [] \
  Professeur 0 vrai
[ "$code" = 4 ] || echec "un cours a été créé dans une année sans semaines (code $code)"
grep -q "EArgumentInvalide : Création cours sur fréquence incompatible avec son domaine potentiel" <<<"$sortie" ||
  echec "la création dans une année sans semaines n'est pas refusée pour sa fréquence"

# SPR gives the year its weeks, as the year's settings do.
for frequence in H:"$semaines_h" QZ1:"$semaines_qz1" QZ2:"$semaines_qz2"; do
  lancer "$mdp_spr" --login SPR --appeler IServiceParametresAnnee.ModifierDomainesFrequences "${frequence%%:*}" \
    "${frequence#*:}" faux
  [ "$code" = 0 ] || echec "SPR n'a pas pu donner ses semaines à la fréquence ${frequence%%:*} (code $code)"
done
lancer "$mdp_modif" --login MODIF --appeler IServiceMatiere.Creer "$libelle" "$code_matiere" 0 255 false
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer la matière (code $code)"
matiere=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
[ -n "$matiere" ] || echec "le numéro de la matière n'est pas donné"

# The courses a call answers, separated by commas.
cours_donnes() { sed -n 's/^Result = \[\([0-9,]*\)\]$/\1/p' <<<"$sortie"; }

# A supervisor listens while MODIF creates two courses of two places, duplicates the first and deletes
# the second.
ecouter 10 3
lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.CreerCoursSimples 2 SemaineAB "$annee" 2 "$matiere" \
  [] Professeur 0 vrai
[ "$code" = 0 ] || echec "MODIF n'a pas pu créer les cours (code $code)"
crees=$(cours_donnes)
premier=${crees%%,*}
second=${crees#*,}
[[ "$premier" =~ ^[1-9][0-9]*$ && "$second" =~ ^[1-9][0-9]*$ && "$premier" != "$second" ]] ||
  echec "deux cours distincts auraient dû être créés : [$crees]"
lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.Dupliquer "[$premier]" 0 "$annee" 0 dupCreerSurModele
[ "$code" = 0 ] || echec "MODIF n'a pas pu dupliquer le cours (code $code)"
duplicata=$(cours_donnes)
[[ "$duplicata" =~ ^[1-9][0-9]*$ && "$duplicata" != "$premier" && "$duplicata" != "$second" ]] ||
  echec "la duplication aurait dû donner un nouveau cours : [$duplicata]"
lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.Supprimer "[$second]" []
[ "$code" = 0 ] || echec "MODIF n'a pas pu supprimer le cours (code $code)"
grep -q "^Result = \[\]$" <<<"$sortie" || echec "la suppression du second cours a été refusée"
fin_ecoute
ordres_recus 3 || echec "le client à l'écoute n'a pas reçu la création, la duplication et la suppression"

# While the supervisor listens again, MODIF (who holds the placement right) places the first course at
# place 3 on every week (IServicePlacementCoursDirect.Placer: nothing stands in the way, no blocker),
# moves it to place 5 and takes it off (Deposer: nothing refused), then places the duplicate at place 7;
# the listener receives each change.
ecouter 10 4
for placement in "$premier:3" "$premier:5"; do
  lancer "$mdp_modif" --login MODIF --appeler IServicePlacementCoursDirect.Placer "${placement%%:*}" \
    "${placement#*:}" SemaineAB 0 "$annee" []
  [ "$code" = 0 ] || echec "MODIF n'a pas pu placer le cours à la place ${placement#*:} (code $code)"
  grep -q "^Result = \[\]$" <<<"$sortie" || echec "le placement à la place ${placement#*:} a rencontré un obstacle"
  grep -q "^ACousinsGenants = \[\]$" <<<"$sortie" || echec "le placement a donné des cours gênants"
done
lancer "$mdp_modif" --login MODIF --appeler IServicePlacementCoursDirect.Deposer "[$premier]" "$annee" []
[ "$code" = 0 ] || echec "MODIF n'a pas pu déposer le cours (code $code)"
grep -q "^Result = \[\]$" <<<"$sortie" || echec "la dépose du cours a été refusée"
lancer "$mdp_modif" --login MODIF --appeler IServicePlacementCoursDirect.Placer "$duplicata" 7 SemaineAB 0 "$annee" []
[ "$code" = 0 ] || echec "MODIF n'a pas pu placer le duplicata (code $code)"
fin_ecoute
ordres_recus 4 || echec "le client à l'écoute n'a pas reçu les deux placements, la dépose et le dernier placement"

# CONSULT may not place a course: refused before the service runs, journalled, the first course left
# off the grid.
lancer "$mdp_consult" --login CONSULT --appeler IServicePlacementCoursDirect.Placer "$premier" 3 SemaineAB 0 "$annee" []
refuse_faute_de_droits IServicePlacementCoursDirect Placer CONSULT

# CONSULT may not delete a course: refused before the service runs, journalled.
lancer "$mdp_consult" --login CONSULT --appeler IServiceCoursDirect.Supprimer "[$premier]" []
refuse_faute_de_droits IServiceCoursDirect Supprimer CONSULT

# The writer answers no client, the supervisor neither.
lancer "$mdp_spr" --login SPR --appeler IServiceCours_DirectBasNiveau.DoSupprimerCours "$premier"
[ "$code" != 0 ] || echec "l'appel distant de IServiceCours_DirectBasNiveau a été admis"
! grep -q "Appel de IServiceCours_DirectBasNiveau.DoSupprimerCours : réussi" <<<"$sortie" ||
  echec "l'appel distant de IServiceCours_DirectBasNiveau a réussi"
kill -0 "$serveur" 2>/dev/null || echec "le serveur s'est arrêté pendant les appels"

# Saved at the stop; after the restart the deleted course's ident names no course any more (refused on
# arrival), the course of ident 0 is still counted absent.
arreter
demarrer "$dossier/serveur2.sortie"
lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.Supprimer "[$second]" []
[ "$code" = 4 ] || echec "le cours supprimé est de nouveau là après le redémarrage (code $code)"
grep -q "Article inexistant" <<<"$sortie" || echec "l'ident du cours supprimé n'est pas refusé comme inexistant"
lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.Supprimer "[0]" []
[ "$code" = 0 ] || echec "la suppression après le redémarrage a échoué (code $code)"
grep -q "^Result = \[#0100000001000000\]$" <<<"$sortie" ||
  echec "le cours absent aurait dû être compté après le redémarrage"
arreter

# The base holds exactly the first course and its duplicate, of the subject and of two places each, each
# its own father; the first course off the grid (state 3, APoser, at the grid's no-place, which is above
# every place), the duplicate placed (state 2, Pose) at place 7, where it was left.
cours=$("$construction/nv_essai_base_previsionnel" cours "$donnees" 2>/dev/null) ||
  echec "les cours de la base n'ont pas pu être lus"
non_place=$(sed -n "s/^cours $premier .* place=\([0-9]*\)$/\1/p" <<<"$cours")
[[ "$non_place" =~ ^[0-9]+$ && "$non_place" -gt 7 ]] || echec "le premier cours devrait être sans place : $cours"
attendu="cours $premier matiere=$matiere duree=2 pere=$premier relations=0 etat=3 place=$non_place
cours $duplicata matiere=$matiere duree=2 pere=$duplicata relations=0 etat=2 place=7"
[ "$cours" = "$attendu" ] || echec "la base devrait tenir exactement le premier cours et son duplicata : $cours"

# The resources of a course (IServiceRessourceCoursDirect), on a course of its own: MODIF (who holds the
# rights of the courses' teachers and rooms) gives it a teacher (CreerSurModele, the relation's references
# travelling as idents, its alternation the course's), then, while a supervisor listens, adds a room to it
# on weeks 1 to 10; after a restart the base holds the room on those weeks. CONSULT may not take it out
# (SetDomaineRelationCoursRessource, refused for want of rights, journalled); while the supervisor listens
# again MODIF does (no refusal); after a restart the course holds its teacher only.
ressources_d_un_cours() {
  demarrer "$dossier/serveur3.sortie"
  lancer "$mdp_modif" --login MODIF --appeler IServiceProfesseur.Creer "RES$(($$ % 10000))" Paul
  [ "$code" = 0 ] || echec "MODIF n'a pas pu créer le professeur (code $code)"
  local prof salle cours relation alternance ressources
  # A relation's group name (a short string of 16 characters, its length and 16 UTF-16 units): none.
  local sans_nom="#$(printf '0%.0s' $(seq 1 68))"
  prof=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
  lancer "$mdp_modif" --login MODIF --appeler IServiceSalle.Creer "SALLE$(($$ % 10000))"
  [ "$code" = 0 ] || echec "MODIF n'a pas pu créer la salle (code $code)"
  salle=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
  lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.CreerCoursSimples 1 SemaineAB "$annee" 1 "$matiere" \
    [] Professeur 0 vrai
  [ "$code" = 0 ] || echec "MODIF n'a pas pu créer le cours (code $code)"
  cours=$(cours_donnes)
  [[ -n "$prof" && -n "$salle" && "$cours" =~ ^[1-9][0-9]*$ ]] || echec "professeur, salle ou cours sans ident"
  arreter
  alternance=$("$construction/nv_essai_base_previsionnel" ressources "$donnees" 2>/dev/null |
    sed -n "s/^cours $cours alternance=\([1-9][0-9]*\)$/\1/p")
  [ -n "$alternance" ] || echec "l'alternance du cours n'est pas donnée"

  demarrer "$dossier/serveur4.sortie"
  lancer "$mdp_modif" --login MODIF --appeler IServiceRessourceCoursDirect.CreerSurModele \
    "{0,$cours,$prof,Professeur,$sans_nom,{#FEFFFFFFFFFF1F,0},$alternance,0,$matiere,vrai,0}"
  [ "$code" = 0 ] || echec "MODIF n'a pas pu donner son professeur au cours (code $code)"
  ecouter 10 1
  lancer "$mdp_modif" --login MODIF --appeler IServiceRessourceCoursDirect.CreerSurModele \
    "{0,$cours,$salle,Salle,$sans_nom,{#FE070000000000,0},$alternance,0,$matiere,vrai,0}"
  [ "$code" = 0 ] || echec "MODIF n'a pas pu ajouter la salle au cours (code $code)"
  relation=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
  [ -n "$relation" ] || echec "l'ident de la relation de la salle n'est pas donné"
  fin_ecoute
  ordres_recus 1 || echec "le client à l'écoute n'a pas reçu l'ajout de la salle"
  arreter
  ressources=$("$construction/nv_essai_base_previsionnel" ressources "$donnees" 2>/dev/null | grep " cours=$cours ")
  grep -q "^ressource $relation cours=$cours genre=4 ressource=$salle alternance=$alternance semaines=\[1\.\.10\]$" \
    <<<"$ressources" || echec "la salle n'est pas dans le cours sur les semaines 1 à 10 après l'arrêt : $ressources"

  demarrer "$dossier/serveur5.sortie"
  lancer "$mdp_consult" --login CONSULT --appeler IServiceRessourceCoursDirect.SetDomaineRelationCoursRessource \
    "$relation" "#00000000000000" Salle [] []
  refuse_faute_de_droits IServiceRessourceCoursDirect SetDomaineRelationCoursRessource CONSULT
  ecouter 10 1
  lancer "$mdp_modif" --login MODIF --appeler IServiceRessourceCoursDirect.SetDomaineRelationCoursRessource \
    "$relation" "#00000000000000" Salle [] []
  [ "$code" = 0 ] || echec "MODIF n'a pas pu retirer la salle du cours (code $code)"
  grep -q "^Result = \[\]$" <<<"$sortie" || echec "le retrait de la salle a été refusé"
  fin_ecoute
  ordres_recus 1 || echec "le client à l'écoute n'a pas reçu le retrait de la salle"
  arreter
  ressources=$("$construction/nv_essai_base_previsionnel" ressources "$donnees" 2>/dev/null | grep " cours=$cours ")
  [ "$(wc -l <<<"$ressources")" = 1 ] && grep -q " genre=0 ressource=$prof " <<<"$ressources" ||
    echec "le cours devrait ne tenir que son professeur après le redémarrage : $ressources"
}
ressources_d_un_cours

# A substitute course over a placed course (IServiceSubstitutDirect, under the right to replace teachers):
# MODIF makes a teacher and two courses of that teacher, places the first on Monday's first two places and
# the second on Tuesday's; SPR makes the user REMPL, of a group holding that right. Unforced, a substitute
# of the second at the first one's place on weeks 3 to 5 is refused to REMPL with its blocking course
# (EErreurPoseSubstitutFairePlace), nothing written; MODIF may not make one; the substitutes' own
# interface (IServiceSubstitut) answers no client, the supervisor neither. While a supervisor listens
# REMPL makes it forced: the substitute stands at place 0 on weeks 3 to 5 and the first course is
# cancelled there to make room for it; a restart keeps both.
substitut_d_un_cours() {
  demarrer "$dossier/serveur6.sortie"
  local prof crees premier_cours second_cours substituts substitut alternance cours
  # Weeks 3 to 5 as the record of a week domain; a relation's group name: none (see ressources_d_un_cours).
  local semaines="{#38000000000000,0}"
  local sans_nom="#$(printf '0%.0s' $(seq 1 68))"
  lancer "$mdp_modif" --login MODIF --appeler IServiceProfesseur.Creer "SUB$(($$ % 10000))" Marie
  [ "$code" = 0 ] || echec "MODIF n'a pas pu créer le professeur du substitut (code $code)"
  prof=$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
  lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.CreerCoursSimples 2 SemaineAB "$annee" 2 "$matiere" \
    [] Professeur 0 vrai
  [ "$code" = 0 ] || echec "MODIF n'a pas pu créer les cours du professeur (code $code)"
  crees=$(cours_donnes)
  premier_cours=${crees%%,*}
  second_cours=${crees#*,}
  [[ -n "$prof" && "$premier_cours" =~ ^[1-9][0-9]*$ && "$second_cours" =~ ^[1-9][0-9]*$ ]] ||
    echec "le professeur ou ses deux cours sans ident : [$prof] [$crees]"
  arreter
  # Both courses get the teacher on every week, in their alternation.
  local alternances
  alternances=$("$construction/nv_essai_base_previsionnel" ressources "$donnees" 2>/dev/null)
  demarrer "$dossier/serveur6b.sortie"
  for cours in "$premier_cours" "$second_cours"; do
    alternance=$(sed -n "s/^cours $cours alternance=\([1-9][0-9]*\)$/\1/p" <<<"$alternances")
    [ -n "$alternance" ] || echec "l'alternance du cours $cours n'est pas donnée"
    lancer "$mdp_modif" --login MODIF --appeler IServiceRessourceCoursDirect.CreerSurModele \
      "{0,$cours,$prof,Professeur,$sans_nom,{#FEFFFFFFFFFF1F,0},$alternance,0,$matiere,vrai,0}"
    [ "$code" = 0 ] || echec "MODIF n'a pas pu donner son professeur au cours $cours (code $code)"
  done
  for placement in "$premier_cours:0" "$second_cours:20"; do
    lancer "$mdp_modif" --login MODIF --appeler IServicePlacementCoursDirect.Placer "${placement%%:*}" \
      "${placement#*:}" SemaineAB 0 "$annee" []
    [ "$code" = 0 ] || echec "MODIF n'a pas pu placer le cours ${placement%%:*} (code $code)"
    grep -q "^Result = \[\]$" <<<"$sortie" || echec "le placement du cours ${placement%%:*} a rencontré un obstacle"
  done

  # REMPL, of a group of the modification kind holding the transversal rights 86 to 90 (those of the
  # replacements of teachers among them), makes the substitutes.
  local droits groupe mdp_rempl="Rempl-$(($$ % 10000))"
  droits=$("$construction/nv_essai_base_previsionnel" droits 86 90) || echec "les droits du groupe ne sont pas donnés"
  lancer "$mdp_spr" --login SPR --appeler IServiceGroupeUtilisateurs.Creer GA_Modif "Remplacements" "$droits"
  [ "$code" = 0 ] || echec "le superviseur n'a pas pu créer le groupe Remplacements (code $code)"
  groupe=$(sed -n 's/^aNumeroCree = \([0-9]\+\)$/\1/p' <<<"$sortie")
  [ -n "$groupe" ] || echec "le numéro du groupe Remplacements n'est pas donné"
  utilisateur REMPL "$mdp_rempl" "$groupe"

  lancer "$mdp_rempl" --login REMPL --appeler IServiceSubstitutDirect.CreerSubstitutPlace "$second_cours" \
    "$semaines" "$semaines" 0 2 faux faux faux
  [ "$code" != 0 ] || echec "le substitut non forcé sur un cours placé a été admis"
  grep -q "EErreurPoseSubstitutFairePlace" <<<"$sortie" || echec "le refus n'est pas celui du cours gênant"
  # MODIF holds every right of the courses but not that of the replacements.
  lancer "$mdp_modif" --login MODIF --appeler IServiceSubstitutDirect.CreerSubstitutPlace "$second_cours" \
    "$semaines" "$semaines" 0 2 vrai faux faux
  refuse_faute_de_droits IServiceSubstitutDirect CreerSubstitutPlace MODIF
  lancer "$mdp_spr" --login SPR --appeler IServiceSubstitut.CompacterTousSubstituts
  [ "$code" != 0 ] || echec "l'appel distant de IServiceSubstitut a été admis"
  ! grep -q "Appel de IServiceSubstitut.CompacterTousSubstituts : réussi" <<<"$sortie" ||
    echec "l'appel distant de IServiceSubstitut a réussi"

  ecouter 10 1
  lancer "$mdp_rempl" --login REMPL --appeler IServiceSubstitutDirect.CreerSubstitutPlace "$second_cours" \
    "$semaines" "$semaines" 0 2 vrai faux faux
  [ "$code" = 0 ] || echec "REMPL n'a pas pu créer le substitut forcé (code $code)"
  substitut=$(sed -n 's/^ANoSubstitutCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")
  [ -n "$substitut" ] || echec "l'ident du substitut n'est pas donné"
  fin_ecoute
  ordres_recus 1 || echec "le client à l'écoute n'a pas reçu le substitut"
  arreter
  substituts=$("$construction/nv_essai_base_previsionnel" substituts "$donnees" 2>/dev/null) ||
    echec "les substituts de la base n'ont pas pu être lus"
  # Status 2: a replacement; cause 1: made to make room.
  grep -q "^substitution [0-9]* cours=$second_cours substitut=$substitut statut=2 place=0 semaines=\[3\.\.5\]$" \
    <<<"$substituts" || echec "le substitut n'est pas sur les semaines 3 à 5 après l'arrêt : $substituts"
  grep -q "^annulation [0-9]* cours=$premier_cours cause=1 semaines=\[3\.\.5\]$" <<<"$substituts" ||
    echec "le premier cours n'est pas annulé pour faire place sur les semaines 3 à 5 : $substituts"
  demarrer "$dossier/serveur7.sortie"
  arreter
  [ "$("$construction/nv_essai_base_previsionnel" substituts "$donnees" 2>/dev/null)" = "$substituts" ] ||
    echec "un redémarrage a changé les substituts"
}
substitut_d_un_cours

# A teacher replaced in three courses of their own (IServiceRessourceCoursDirect.ModifierRessources, the
# courses and the teachers travelling as idents): each course holds the first teacher, the middle one the
# second teacher too. CONSULT may not replace a teacher (refused for want of rights, journalled); while a
# supervisor listens, MODIF (who holds the right of the courses' teachers) replaces the first teacher by
# the second in the three: the middle course, which already holds the second teacher, is refused and
# counted once under CODE_REFUS_SUPERPOSITION_MEME_COURS (19, a count travelling as its 8 bytes), the two
# others change; the listener receives the changes. After a restart the outer courses hold the second
# teacher only, the middle one both teachers as before.
remplacer_un_professeur() {
  demarrer "$dossier/serveur8.sortie"
  local profs=() cours relations alternance ressources c p
  local sans_nom="#$(printf '0%.0s' $(seq 1 68))"
  for p in A B; do
    lancer "$mdp_modif" --login MODIF --appeler IServiceProfesseur.Creer "REMP$p$(($$ % 10000))" Jean
    [ "$code" = 0 ] || echec "MODIF n'a pas pu créer le professeur $p (code $code)"
    profs+=("$(sed -n 's/^ANumeroCree = \([1-9][0-9]*\)$/\1/p' <<<"$sortie")")
  done
  lancer "$mdp_modif" --login MODIF --appeler IServiceCoursDirect.CreerCoursSimples 3 SemaineAB "$annee" 1 "$matiere" \
    [] Professeur 0 vrai
  [ "$code" = 0 ] || echec "MODIF n'a pas pu créer les trois cours (code $code)"
  IFS=, read -r -a cours <<<"$(cours_donnes)"
  [[ "${#cours[@]}" = 3 && -n "${profs[0]}" && -n "${profs[1]}" ]] || echec "trois cours et deux professeurs attendus"
  arreter
  relations=$("$construction/nv_essai_base_previsionnel" ressources "$donnees" 2>/dev/null)
  demarrer "$dossier/serveur9.sortie"
  for c in "${cours[@]}"; do
    alternance=$(sed -n "s/^cours $c alternance=\([1-9][0-9]*\)$/\1/p" <<<"$relations")
    [ -n "$alternance" ] || echec "l'alternance du cours $c n'est pas donnée"
    for p in "${profs[@]}"; do
      [ "$p" = "${profs[1]}" ] && [ "$c" != "${cours[1]}" ] && continue
      lancer "$mdp_modif" --login MODIF --appeler IServiceRessourceCoursDirect.CreerSurModele \
        "{0,$c,$p,Professeur,$sans_nom,{#FEFFFFFFFFFF1F,0},$alternance,0,$matiere,vrai,0}"
      [ "$code" = 0 ] || echec "MODIF n'a pas pu donner le professeur $p au cours $c (code $code)"
    done
  done

  lancer "$mdp_consult" --login CONSULT --appeler IServiceRessourceCoursDirect.ModifierRessources \
    "[${cours[0]},${cours[1]},${cours[2]}]" Professeur "[${profs[0]}]" "[${profs[1]}]" "$annee" []
  refuse_faute_de_droits IServiceRessourceCoursDirect ModifierRessources CONSULT
  ecouter 10 1
  lancer "$mdp_modif" --login MODIF --appeler IServiceRessourceCoursDirect.ModifierRessources \
    "[${cours[0]},${cours[1]},${cours[2]}]" Professeur "[${profs[0]}]" "[${profs[1]}]" "$annee" []
  [ "$code" = 0 ] || echec "MODIF n'a pas pu remplacer le professeur (code $code)"
  grep -q "^Result = \[#1300000001000000\]$" <<<"$sortie" ||
    echec "le cours du milieu aurait dû être refusé une fois sous CODE_REFUS_SUPERPOSITION_MEME_COURS"
  fin_ecoute
  ordres_recus 1 || echec "le client à l'écoute n'a pas reçu les changements des deux cours"
  arreter
  ressources=$("$construction/nv_essai_base_previsionnel" ressources "$donnees" 2>/dev/null)
  for c in "${cours[@]}"; do
    local tenus
    tenus=$(sed -n "s/^ressource [0-9]* cours=$c genre=0 ressource=\([0-9]*\) .*$/\1/p" <<<"$ressources" | sort -n |
      tr '\n' ' ')
    if [ "$c" = "${cours[1]}" ]; then
      [ "$tenus" = "${profs[0]} ${profs[1]} " ] || echec "le cours refusé $c a changé : $tenus"
    else
      [ "$tenus" = "${profs[1]} " ] || echec "le cours $c devrait tenir le second professeur seul : $tenus"
    fi
  done
}
remplacer_un_professeur

echo "cours_bout_en_bout : réussi"
