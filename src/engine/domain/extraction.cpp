// The extraction flags of the resource tables.
#include "engine/domain/extraction.h"

#include <algorithm>

#include "core/garde_echec.h"
#include "engine/domain/parametres_aff_cours.h"
#include "engine/domain/parcours_articles.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// Stores the value in the current article's flag and saves the article; a refused save (false or an
// exception) puts the flag of the current record back.
template <class TTable, class TArticle>
bool Sauver(TTable* ATable, bool TArticle::*AChamp, bool AValeur) {
  TArticle& article = ATable->ArticleCourant();
  const bool avant = article.*AChamp;
  article.*AChamp = AValeur;
  bool sauve = false;
  auto restauration = EnCasDEchec([&] { article.*AChamp = avant; });
  sauve = ATable->ModifierArticleCourant();
  if (!sauve) article.*AChamp = avant;
  return sauve;
}

// The setter of the current article run on the article of that number, the table's position put back.
template <class TTable>
bool ParNumero(TBaseXiZYV* ABase, TTable* ATable, uint32_t ANumero, bool AValeur, bool (*ASetter)(TBaseXiZYV*, bool)) {
  if (!ABase || !ATable) return false;
  TSauvegardeCourants sauvegarde{ATable};
  if (!ATable->AccederParNumero(ANumero)) return false;
  return ASetter(ABase, AValeur);
}

// The current article of a table with an empty article: true when unchanged, false for the empty article.
template <class TTable, class TArticle>
bool AvecArticleVide(TTable* ATable, bool TArticle::*AChamp, bool AValeur) {
  if (!ATable || ATable->NumArticleCourant() == 0) return false;
  if (ATable->ArticleCourant().*AChamp == AValeur) return true;
  if (ATable->NumArticleCourant() == ATable->NumeroArticleVide()) return false;
  return Sauver(ATable, AChamp, AValeur);
}

// The room's enclosing groups, from the direct one to the outermost (a cycle of groups ends the climb).
TCardinalDynArray GroupesEnglobants(TBaseXiZYV& ABase, uint32_t ANumeroSalle) {
  TCardinalDynArray groupes;
  uint32_t salle = ANumeroSalle;
  for (;;) {
    TCardinalDynArray liens = ABase.FRelationSalles->NumerosArticlesDeSalleNumero(salle);
    uint32_t direct = 0;
    for (uint32_t lien : liens) {
      const uint32_t groupe = ABase.FRelationSalles->Get(lien).NumeroGroupe;
      if (direct == 0 || groupe < direct) direct = groupe;
    }
    if (direct == 0 || direct == ANumeroSalle || std::find(groupes.begin(), groupes.end(), direct) != groupes.end())
      return groupes;
    groupes.push_back(direct);
    salle = direct;
  }
}

bool EstDansUnGroupe(TBaseXiZYV& ABase, uint32_t ANumeroSalle) {
  return !ABase.FRelationSalles->NumerosArticlesDeSalleNumero(ANumeroSalle).empty();
}

bool DrapeauSalle(TBaseXiZYV& ABase, uint32_t ANumeroSalle, bool& ADrapeau) {
  TypeSalle salle;
  if (!ABase.FSalle->TryGet(ANumeroSalle, salle)) return false;
  ADrapeau = salle.EstExtraite;
  return true;
}

template <class TTable>
void Extraire(TBaseXiZYV* ABase, TTable* ATable, const TCardinalDynArray& ANumeros, bool AVider,
              bool (*AParNumero)(TBaseXiZYV*, uint32_t, bool)) {
  if (!ABase || !ATable) return;
  if (AVider)
    for (uint32_t numero : ATable->NumerosArticles()) AParNumero(ABase, numero, false);
  for (uint32_t numero : ANumeros) AParNumero(ABase, numero, true);
}

}  // namespace

bool ModifierEstExtraitClasseCourante(TBaseXiZYV* ABase, bool AValeur) {
  return ABase && AvecArticleVide(ABase->FClasse, &TypeClasse::EstExtraite, AValeur);
}

bool ModifierEstExtraitGroupeCourant(TBaseXiZYV* ABase, bool AValeur) {
  return ABase && AvecArticleVide(ABase->FGroupe, &TypeGroupe::EstExtrait, AValeur);
}

bool ModifierEstExtraitMatiereCourante(TBaseXiZYV* ABase, bool AValeur) {
  return ABase && AvecArticleVide(ABase->FMatiere, &TypeMatiere::EstExtraite, AValeur);
}

bool ModifierEstExtraitProfesseurCourant(TBaseXiZYV* ABase, bool AValeur) {
  TXiProfesseur* table = ABase ? ABase->FProfesseur : nullptr;
  if (!table || table->NumArticleCourant() == 0) return false;
  if (table->ArticleCourant().EstExtrait == AValeur) return true;
  if (!table->EstUnProfReel(table->NumArticleCourant())) return false;
  return Sauver(table, &TypeProfesseur::EstExtrait, AValeur);
}

bool ModifierEstExtraitSalleCourante(TBaseXiZYV* ABase, bool AValeur) {
  TXiSalle* table = ABase ? ABase->FSalle : nullptr;
  if (!table || table->NumArticleCourant() == 0) return false;
  if (table->NumArticleCourant() == table->NumeroArticleVide()) return false;
  if (table->ArticleCourant().EstExtraite == AValeur) return true;
  return Sauver(table, &TypeSalle::EstExtraite, AValeur);
}

bool ModifierEstExtraitEleveCourant(TBaseXiZYV* ABase, bool AValeur) {
  TXiEleve* table = ABase ? ABase->FEleve : nullptr;
  if (!table || table->NumArticleCourant() == 0) return false;
  return Sauver(table, &TypeEleve::EstExtrait, AValeur);
}

bool ModifierEstExtraitResponsableCourant(TBaseXiZYV* ABase, bool AValeur) {
  TXiResponsable* table = ABase ? ABase->FResponsable : nullptr;
  if (!table || table->NumArticleCourant() == 0) return false;
  if (table->ArticleCourant().EstExtrait == AValeur) return true;
  return Sauver(table, &TypeResponsable::EstExtrait, AValeur);
}

bool ModifierEstExtraiteRencontreCourante(TBaseXiZYV* ABase, bool AValeur) {
  TXiRencontre* table = ABase ? ABase->FRencontre : nullptr;
  if (!table || table->NumArticleCourant() == 0) return false;
  using V = TypeVoeuRencontre;
  const TypeRencontre& rencontre = table->ArticleCourant();
  const bool refusee = rencontre.VoeuProfesseur == V::PasRencontre || rencontre.VoeuEleve == V::PasRencontre ||
                       (rencontre.VoeuProfesseur == V::Facultatif && rencontre.VoeuEleve == V::Facultatif);
  if (AValeur && refusee) return false;
  return Sauver(table, &TypeRencontre::EstExtraite, AValeur);
}

bool ModifierEstExtraitCours(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur, bool AForcer) {
  TXiCours* table = ABase ? ABase->FCours : nullptr;
  TypeCours cours;
  if (!table || ANumero == 0 || !table->TryGet(ANumero, cours)) return false;
  if (cours.StatutCours != TypeStatutCours::EnseignementNormal) return false;
  if (cours.Parente == TypeParenteCours::CoursFils) {
    // A self-referencing child would loop: only a different father is asked.
    if (cours.EstExtrait == AValeur || cours.NumeroCoursPere == ANumero) return true;
    return ModifierEstExtraitCours(ABase, cours.NumeroCoursPere, AValeur, false);
  }
  if (cours.Parente == TypeParenteCours::CoursPere &&
      (AForcer || !AValeur || TParametresAffCours::CoursIdentEstDeploye(cours.Ident)))
    for (uint32_t numero : table->ListeFils(ANumero)) {
      TypeCours fils;
      if (!table->TryGet(numero, fils) || fils.EstExtrait == AValeur) continue;
      fils.EstExtrait = AValeur;
      table->ModifierArticle(numero, fils);
    }
  if (cours.EstExtrait != AValeur) {
    cours.EstExtrait = AValeur;
    table->ModifierArticle(ANumero, cours);
  }
  return true;
}

bool ModifierEstExtraitClasse(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur) {
  return ParNumero(ABase, ABase ? ABase->FClasse : nullptr, ANumero, AValeur, &ModifierEstExtraitClasseCourante);
}

bool ModifierEstExtraitEleve(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur) {
  return ParNumero(ABase, ABase ? ABase->FEleve : nullptr, ANumero, AValeur, &ModifierEstExtraitEleveCourant);
}

bool ModifierEstExtraitGroupe(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur) {
  return ParNumero(ABase, ABase ? ABase->FGroupe : nullptr, ANumero, AValeur, &ModifierEstExtraitGroupeCourant);
}

bool ModifierEstExtraitMatiere(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur) {
  return ParNumero(ABase, ABase ? ABase->FMatiere : nullptr, ANumero, AValeur, &ModifierEstExtraitMatiereCourante);
}

bool ModifierEstExtraitProfesseur(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur) {
  return ParNumero(ABase, ABase ? ABase->FProfesseur : nullptr, ANumero, AValeur, &ModifierEstExtraitProfesseurCourant);
}

bool ModifierEstExtraitSalle(TBaseXiZYV* ABase, uint32_t ANumero, bool AValeur) {
  return ParNumero(ABase, ABase ? ABase->FSalle : nullptr, ANumero, AValeur, &ModifierEstExtraitSalleCourante);
}

void ExtraireCours(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros) {
  TXiCours* table = ABase ? ABase->FCours : nullptr;
  if (!table) return;
  for (uint32_t numero : ANumeros) {
    TypeCours cours;
    if (numero == 0 || !table->TryGet(numero, cours)) continue;
    if (cours.StatutCours != TypeStatutCours::EnseignementNormal || cours.Parente == TypeParenteCours::CoursFils)
      continue;
    ModifierEstExtraitCours(ABase, numero, true, true);
  }
}

void DefinirExtractionTousCours(TBaseXiZYV* ABase, bool AValeur) {
  TXiCours* table = ABase ? ABase->FCours : nullptr;
  if (!table) return;
  for (uint32_t numero : table->NumerosArticles()) {
    const TypeCours cours = table->Get(numero);
    if (cours.EstExtrait == AValeur || cours.Parente == TypeParenteCours::CoursFils ||
        cours.StatutCours != TypeStatutCours::EnseignementNormal)
      continue;
    ModifierEstExtraitCours(ABase, numero, AValeur, true);
  }
}

bool ModifierEstExtraitRessource(TBaseXiZYV* ABase, G AGenre, uint32_t ANumero, bool AValeur) {
  switch (AGenre) {
    case G::Professeur: return ModifierEstExtraitProfesseur(ABase, ANumero, AValeur);
    case G::Groupe: return ModifierEstExtraitGroupe(ABase, ANumero, AValeur);
    case G::Classe: return ModifierEstExtraitClasse(ABase, ANumero, AValeur);
    case G::Salle: return ModifierEstExtraitSalle(ABase, ANumero, AValeur);
    default: return false;
  }
}

void ModifierEstExtraitTousProfesseurs(TBaseXiZYV* ABase, bool AValeur) {
  if (!ABase || !ABase->FProfesseur) return;
  for (uint32_t numero : ABase->FProfesseur->NumerosArticles()) ModifierEstExtraitProfesseur(ABase, numero, AValeur);
}

void ModifierEstExtraitTousGroupes(TBaseXiZYV* ABase, bool AValeur) {
  if (!ABase || !ABase->FGroupe) return;
  for (uint32_t numero : ABase->FGroupe->NumerosArticles()) ModifierEstExtraitGroupe(ABase, numero, AValeur);
}

void ModifierEstExtraitTousEleves(TBaseXiZYV* ABase, bool AValeur) {
  if (!ABase || !ABase->FEleve) return;
  // The pupils to change are listed first: a change moves the pupil inside the index by extraction.
  TCardinalDynArray aChanger;
  for (uint32_t numero : ABase->FEleve->NumerosArticles())
    if (ABase->FEleve->Get(numero).EstExtrait != AValeur) aChanger.push_back(numero);
  for (uint32_t numero : aChanger) ModifierEstExtraitEleve(ABase, numero, AValeur);
}

void ModifierEstExtraitToutesSalles(TBaseXiZYV* ABase, bool AValeur) {
  if (!ABase || !ABase->FSalle || !ABase->FRelationSalles) return;
  for (uint32_t numero : ABase->FSalle->NumerosArticles())
    ModifierEstExtraitSalle(ABase, numero, EstDansUnGroupe(*ABase, numero) ? false : AValeur);
}

void ExtraireClasses(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros, bool AVider) {
  Extraire(ABase, ABase ? ABase->FClasse : nullptr, ANumeros, AVider, &ModifierEstExtraitClasse);
}

void ExtraireGroupes(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros, bool AVider) {
  Extraire(ABase, ABase ? ABase->FGroupe : nullptr, ANumeros, AVider, &ModifierEstExtraitGroupe);
}

void ExtraireMatieres(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros, bool AVider) {
  Extraire(ABase, ABase ? ABase->FMatiere : nullptr, ANumeros, AVider, &ModifierEstExtraitMatiere);
}

void ExtraireProfesseurs(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros, bool AVider) {
  Extraire(ABase, ABase ? ABase->FProfesseur : nullptr, ANumeros, AVider, &ModifierEstExtraitProfesseur);
}

void RestreindreExtractionProfesseurs(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros) {
  if (!ABase || !ABase->FProfesseur) return;
  for (uint32_t numero : ABase->FProfesseur->NumerosArticles()) {
    if (!ABase->FProfesseur->Get(numero).EstExtrait) continue;
    if (std::find(ANumeros.begin(), ANumeros.end(), numero) != ANumeros.end()) continue;
    ModifierEstExtraitProfesseur(ABase, numero, false);
  }
}

void ExtraireSalles(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros, bool AValeur) {
  if (!ABase || !ABase->FSalle || !ABase->FRelationSalles) return;
  for (uint32_t numero : ANumeros) {
    const TCardinalDynArray groupes = GroupesEnglobants(*ABase, numero);
    if (groupes.empty()) {
      ModifierEstExtraitSalle(ABase, numero, AValeur);
      continue;
    }
    ModifierEstExtraitSalle(ABase, numero, false);
    for (uint32_t groupe : groupes) ModifierEstExtraitSalle(ABase, groupe, AValeur);
  }
}

void ExtraireSallesDeTableau(TBaseXiZYV* ABase, const TypeTableauIndices& ANumeros, bool AValeur) {
  ExtraireSalles(ABase, TableauIndicesEnTableauCardinal(ANumeros), AValeur);
}

bool SalleEstExtraite(TBaseXiZYV* ABase, uint32_t ANumeroSalle) {
  if (!ABase || !ABase->FSalle || !ABase->FRelationSalles) return false;
  const TCardinalDynArray groupes = GroupesEnglobants(*ABase, ANumeroSalle);
  bool drapeau = false;
  return DrapeauSalle(*ABase, groupes.empty() ? ANumeroSalle : groupes.back(), drapeau) && drapeau;
}

bool SalleEstExtraiteAvecGroupe(TBaseXiZYV* ABase, uint32_t ANumeroSalle, bool AAvecDeploiement, bool AParGroupe) {
  if (!ABase || !ABase->FSalle || !ABase->FRelationSalles) return false;
  TypeSalle salle;
  if (!ABase->FSalle->TryGet(ANumeroSalle, salle)) return false;
  if (salle.EstExtraite) return true;
  const TCardinalDynArray groupes = GroupesEnglobants(*ABase, ANumeroSalle);
  if (groupes.empty()) return false;
  if (!(AParGroupe || (AAvecDeploiement && RessourceEstDeployee(ABase, G::Salle, groupes.front())) ||
        salle.NombreDOccurences >= 2))
    return false;
  bool drapeau = false;
  return DrapeauSalle(*ABase, groupes.back(), drapeau) && drapeau;
}

bool RessourceCouranteEstExtraite(TBaseXiZYV* ABase, G AGenre) {
  if (!ABase) return false;
  switch (AGenre) {
    case G::Professeur: return ABase->FProfesseur->ArticleCourant().EstExtrait;
    case G::Groupe: return ABase->FGroupe->ArticleCourant().EstExtrait;
    case G::Classe: return ABase->FClasse->ArticleCourant().EstExtraite;
    case G::Salle: return SalleEstExtraiteAvecGroupe(ABase, ABase->FSalle->NumArticleCourant(), true, false);
    default: return false;
  }
}

bool RessourceEstExtraite(TBaseXiZYV* ABase, G AGenre, uint32_t ANumero) {
  if (!ABase) return false;
  switch (AGenre) {
    case G::Professeur: {
      TypeProfesseur p;
      return ABase->FProfesseur->TryGet(ANumero, p) && p.EstExtrait;
    }
    case G::Groupe: {
      TypeGroupe g;
      return ABase->FGroupe->TryGet(ANumero, g) && g.EstExtrait;
    }
    case G::Classe: {
      TypeClasse c;
      return ABase->FClasse->TryGet(ANumero, c) && c.EstExtraite;
    }
    case G::Salle: return SalleEstExtraite(ABase, ANumero);
    default: return false;
  }
}

}  // namespace nv
