// The cells of the resource lists: the text rule and the cell of a descriptor row.
#include "engine/domain/colonnes_listes.h"

#include <cmath>
#include <limits>
#include <utility>

#include "app/navigation_affichage.h"
#include "core/duree.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/salles.h"
#include "engine/domain/valeurs_tri_cours.h"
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

int32_t BorneCleCellule(int64_t AValeur) {
  if (AValeur > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (AValeur < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(AValeur);
}

bool LectureSeuleCellule(const TDescripteurColonne& ADescripteur, const C& AContexte, uint32_t ANumero, bool AGroupe) {
  switch (ADescripteur.LectureSeule) {
    case L::Editable: return false;
    case L::LectureSeule: return true;
    case L::SelonListe: return AContexte.ListeEnLectureSeule;
    case L::SelonListeSaufSalleSimpleDansGroupe:
      return AContexte.ListeEnLectureSeule ||
             (SalleNumeroEstSimple(ANumero) && !TRelationSalles::ListeGroupes(ANumero, false).empty());
    case L::RegleNom:
      if (AContexte.AdresseAffichage == (AGroupe ? "GEP.GROUPE.LISTE" : "GEP.CLA.LISTE")) return true;
      return AGroupe && AContexte.ListeEnLectureSeule;
  }
  return true;
}

}  // namespace cellules_listes
}  // namespace

int64_t SecondesCleColonne(TypeDuree ADuree) { return std::llround(ADuree.EnJours() * 86400.0); }

int64_t MaxSiNulCleColonne(int64_t AValeur) { return AValeur == 0 ? ValeurTriMaximale : AValeur; }

TypeValeurCellule RegleTexte(std::string ATexte) {
  TypeValeurCellule v;
  v.Vide = ATexte.empty();
  v.Cle = v.Vide ? ValeurTriMaximale : 0;
  v.Texte = std::move(ATexte);
  return v;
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
  v.LectureSeule = true;
  if (AColonne == 0 || AColonne >= AColonnes.size()) return v;
  const TDescripteurColonne& d = AColonnes[AColonne];
  TSauvegardeCourants sauvegarde(
      {ABase.FProfesseur, ABase.FClasse, ABase.FPartieDeClasse, ABase.FGroupe, ABase.FSalle});
  if (d.Texte) v.Texte = d.Texte(ABase, AContexte, ANumero);
  v.Cle = d.Cle ? cellules_listes::BorneCleCellule(d.Cle(ABase, AContexte, ANumero))
                : (v.Texte.empty() ? ValeurTriMaximale : 0);
  switch (d.Vide) {
    case TypeVideColonne::Jamais: v.Vide = false; break;
    case TypeVideColonne::TexteVide: v.Vide = v.Texte.empty(); break;
    case TypeVideColonne::ValeurNulle: v.Vide = v.Cle == 0 || v.Cle == ValeurTriMaximale; break;
    case TypeVideColonne::CleUn: v.Vide = v.Cle == 1; break;
  }
  v.LectureSeule =
      cellules_listes::LectureSeuleCellule(d, AContexte, ANumero, AColonnes.data() == ColonnesGroupes().data());
  v.Alignement = d.Alignement;
  return v;
}

}  // namespace nv
