// The cells of the resource lists: the text rule, the cell of a descriptor row, and the half-board days and
// occupation rates the teacher and class lists share.
#include "engine/domain/colonnes_listes.h"

#include <cmath>
#include <limits>
#include <utility>

#include "app/navigation_affichage.h"
#include "core/duree.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/salles.h"
#include "engine/domain/valeurs_tri_cours.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_contraintes.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {
namespace {
namespace cellules_listes {

using V = TypeVideColonne;
using L = TypeLectureSeuleColonne;
using C = TypeContexteCellules;

// A key outside 32 bits is held at the nearest limit instead of wrapping in the cast, which could
// turn a very large key negative and reverse its place: 3000000000 becomes 2147483647.
int32_t BorneCleCellule(int64_t AValeur) {
  if (AValeur > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (AValeur < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(AValeur);
}

// Over the grid's days that have a half-board period, those the resource takes.
std::string JoursDemiPension(TBaseXiZYV& ABase, const TypeJoursSemaine& AJours) {
  if (!ABase.FParametresGrille) return {};
  const TypeJoursSemaine jours = ABase.FParametresGrille->JoursSemaine_DemiPension();
  uint32_t comptes = 0, pris = 0;
  for (uint32_t jour = 0; jour < 7; ++jour) {
    const auto j = static_cast<TypeJourSemaine>(jour);
    // Days without a half-board period in the grid are left out of both counts, even when the
    // resource's constraints name them.
    if (!jours.Contient(j)) continue;
    ++comptes;
    if (AJours.Contient(j)) ++pris;
  }
  // Tested before the two counts are compared: a grid with no half-board day leaves both at 0 and
  // must give "Aucun", not "Tous". With 4 days counted, 3 taken give "3/4".
  if (pris == 0) return "Aucun";
  if (pris == comptes) return "Tous";
  return std::to_string(pris) + "/" + std::to_string(comptes);
}

bool LectureSeuleCellule(const TDescripteurColonne& ADescripteur, TBaseXiZYV& ABase, const C& AContexte,
                         uint32_t ANumero, bool AGroupe) {
  switch (ADescripteur.LectureSeule) {
    case L::Editable: return false;
    case L::LectureSeule: return true;
    case L::SelonListe: return AContexte.ListeEnLectureSeule;
    case L::SelonListeEtContrat:
      // Without FRequetesContrat the right to change the contract cannot be established, so the
      // cell is read-only.
      return AContexte.ListeEnLectureSeule || !ABase.FRequetesContrat ||
             !ABase.FRequetesContrat->LeContratDuGroupeNumeroEstModifiable(ANumero);
    case L::SelonListeSaufSalleSimpleDansGroupe:
      return AContexte.ListeEnLectureSeule ||
             (SalleNumeroEstSimple(ANumero) && !TRelationSalles::ListeGroupes(ANumero, false).empty());
    case L::RegleNom:
      // On its own GEP list a name is locked whatever the list's flag. Elsewhere only a group's
      // name follows that flag; a class's name stays editable even in a read-only list.
      if (AContexte.AdresseAffichage == (AGroupe ? "GEP.GROUPE.LISTE" : "GEP.CLA.LISTE")) return true;
      return AGroupe && AContexte.ListeEnLectureSeule;
  }
  return true;
}

}  // namespace cellules_listes
}  // namespace

// Rounding matters because a fraction of a day is often inexact in floating point: 30 minutes are
// 1/48 of a day, and cutting the product could give 1799 instead of 1800.
int64_t SecondesCleColonne(TypeDuree ADuree) { return std::llround(ADuree.EnJours() * 86400.0); }

int64_t MaxSiNulCleColonne(int64_t AValeur) { return AValeur == 0 ? ValeurTriMaximale : AValeur; }

TypeValeurCellule RegleTexte(std::string ATexte) {
  TypeValeurCellule v;
  // Emptiness is read before the text is moved out, since ATexte has no dependable content
  // afterwards.
  v.Vide = ATexte.empty();
  v.Cle = v.Vide ? ValeurTriMaximale : 0;
  v.Texte = std::move(ATexte);
  return v;
}

std::string StrJoursDemiPensionProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  // The path goes from the teacher to its constraints number, then to the constraints record. A
  // gap at any step passes a default day set, so the result still goes through the grid test.
  const TypeProfesseur* professeur = ABase.FProfesseur ? ABase.FProfesseur->Contenu(AProfesseur) : nullptr;
  const TypeContraintesProfesseur* contraintes =
      professeur && ABase.FContraintesProfesseur ? ABase.FContraintesProfesseur->Contenu(professeur->NumeroContraintes)
                                                 : nullptr;
  return cellules_listes::JoursDemiPension(ABase,
                                           contraintes ? contraintes->JoursConcernesDemiPension : TypeJoursSemaine{});
}

std::string StrJoursDemiPensionClasse(TBaseXiZYV& ABase, uint32_t AClasse) {
  const TypeClasse* classe = ABase.FClasse ? ABase.FClasse->Contenu(AClasse) : nullptr;
  const TypeContraintesClasse* contraintes =
      classe && ABase.FContraintesClasse ? ABase.FContraintesClasse->Contenu(classe->NumeroContraintes) : nullptr;
  return cellules_listes::JoursDemiPension(ABase,
                                           contraintes ? contraintes->JoursConcernesDemiPension : TypeJoursSemaine{});
}

// Both limits are included: with 0 and 100, a rate of 100 gives "100%" and 101 gives "XXX".
std::string StrTauxOccupationColonne(int32_t ATaux, int32_t ATauxMinimal, int32_t ATauxMaximal) {
  return ATaux < ATauxMinimal || ATaux > ATauxMaximal ? std::string("XXX") : std::to_string(ATaux) + "%";
}

TypeContexteCellules ContexteCellulesCourant(bool AListeEnLectureSeule, bool AParNiveau) {
  TypeContexteCellules contexte;
  contexte.AdresseAffichage = IDAffichageCourant();
  contexte.ListeEnLectureSeule = AListeEnLectureSeule;
  contexte.ParNiveau = AParNiveau;
  return contexte;
}

TypeValeurCellule ValeurCellule(std::span<const TDescripteurColonne> AColonnes, TBaseXiZYV& ABase,
                                const TypeContexteCellules& AContexte, uint32_t ANumero, uint32_t AColonne) {
  TypeValeurCellule v;
  // Set before the early return, so that column 0 and columns past the end are read-only; the
  // structure's own default is editable.
  v.LectureSeule = true;
  if (AColonne == 0 || AColonne >= AColonnes.size()) return v;
  const TDescripteurColonne& d = AColonnes[AColonne];
  // Built before the column routines run and kept until the return, because they may move the
  // current record of these five tables, which its destruction puts back.
  TSauvegardeCourants sauvegarde(
      {ABase.FProfesseur, ABase.FClasse, ABase.FPartieDeClasse, ABase.FGroupe, ABase.FSalle});
  if (d.Texte) v.Texte = d.Texte(ABase, AContexte, ANumero);
  // The text must be computed first, as a row without a key routine derives its key from it.
  v.Cle = d.Cle ? cellules_listes::BorneCleCellule(d.Cle(ABase, AContexte, ANumero))
                : (v.Texte.empty() ? ValeurTriMaximale : 0);
  switch (d.Vide) {
    case TypeVideColonne::Jamais: v.Vide = false; break;
    case TypeVideColonne::TexteVide: v.Vide = v.Texte.empty(); break;
    case TypeVideColonne::ValeurNulle: v.Vide = v.Cle == 0 || v.Cle == ValeurTriMaximale; break;
    case TypeVideColonne::CleUn: v.Vide = v.Cle == 1; break;
  }
  // The table's address tells groups from the other lists, so callers must pass the span from
  // ColonnesGroupes itself; a copy of the rows would get the class list's name rule.
  v.LectureSeule =
      cellules_listes::LectureSeuleCellule(d, ABase, AContexte, ANumero, AColonnes.data() == ColonnesGroupes().data());
  v.Alignement = d.Alignement;
  return v;
}

}  // namespace nv
