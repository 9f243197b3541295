// The GEP model routines (modele_gep.h): the look-ups through the tables' generated keys, the walks over the
// articles of a key taken before the first routine runs, under one guard that puts back the current
// articles of the tables they move.
#include "exchange/gep/modele_gep.h"

#include <initializer_list>
#include <vector>

#include "core/chaine_courte.h"
#include "core/listes.h"
#include "kernel/xi_courant.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

// The walk of the articles ANumeros of ATable, each made current with what AAccompagner makes current
// beside it; an article deleted by an earlier routine is passed over.
template <class TAccompagner>
bool Parcourir(TXiCourant& ATable, const TCardinalDynArray& ANumeros, std::initializer_list<TXiCourant*> AAutres,
               TAccompagner AAccompagner, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  std::vector<TXiCourant*> tables{&ATable};
  tables.insert(tables.end(), AAutres.begin(), AAutres.end());
  for (TXiCourant* table : tables) table->SauverCourant();
  struct TRestauration {
    std::vector<TXiCourant*>& Tables;
    ~TRestauration() {
      for (auto it = Tables.rbegin(); it != Tables.rend(); ++it) {
        try {
          (*it)->RestaurerCourant();
        } catch (...) {
        }
      }
    }
  } restauration{tables};
  bool resultat = false;
  for (uint32_t numero : ANumeros) {
    if (!ATable.AccederParNumero(numero)) continue;
    AAccompagner(numero);
    resultat = ARoutine(ADonnees);
    if (resultat) break;
  }
  return resultat;
}

// A look-up through a key: the article found made current.
bool Acceder(TXiCourant& ATable, uint32_t ANumero) { return ANumero != 0 && ATable.AccederParNumero(ANumero); }

std::string SansEspaces(const std::string& ATexte) {
  const size_t debut = ATexte.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  const size_t fin = ATexte.find_last_not_of(' ');
  return ATexte.substr(debut, fin - debut + 1);
}

TBaseXiZYV& Base() { return BaseXiZYVCourante(); }

TypeModeImportExport GModeImportExport = TypeModeImportExport::Aucun;

}  // namespace

TypeModeImportExport ModeImportExport() { return GModeImportExport; }
void SetModeImportExport(TypeModeImportExport AMode) { GModeImportExport = AMode; }

// --- GEP subjects ----------------------------------------------------------------------------------------

uint32_t TMatiereGEP::DeCodeEtEtablissement(const std::string& ACode, uint32_t AEtablissement) {
  // The index ignores case; the code must be the same byte for byte.
  TXiMatiereGEP& matieres = *Base().FMatiereGEP;
  const TypeChaineCourte6 code(ACode);
  const uint32_t numero = matieres.NumeroArticleDEtablissementBaseEtCode(AEtablissement, code);
  return numero != 0 && matieres.Get(numero).Code.VersChaine() == code.VersChaine() ? numero : 0;
}

uint32_t TMatiereGEP::DeMatriculeEtEtablissement(const std::string& AMatricule, uint32_t AEtablissement) {
  TXiMatiereGEP& matieres = *Base().FMatiereGEP;
  const TypeChaineCourte6 matricule(AMatricule);
  const uint32_t numero = matieres.NumeroArticleDEtablissementBaseEtMatricule(AEtablissement, matricule);
  return numero != 0 && matieres.Get(numero).Matricule.VersChaine() == matricule.VersChaine() ? numero : 0;
}

bool TMatiereGEP::Existe(uint32_t AEtablissement, const std::string& ACode, uint32_t& ANumero) {
  ANumero = DeCodeEtEtablissement(ACode, AEtablissement);
  return ANumero != 0;
}

bool ChercherMatiereGEPParEtablissementEtCode(uint32_t AEtablissement, const std::string& ACode) {
  return Acceder(*Base().FMatiereGEP, TMatiereGEP::DeCodeEtEtablissement(ACode, AEtablissement));
}

bool ChercherMatiereGEPParEtablissementEtMatricule(uint32_t AEtablissement, const std::string& AMatricule) {
  return Acceder(*Base().FMatiereGEP, TMatiereGEP::DeMatriculeEtEtablissement(AMatricule, AEtablissement));
}

bool MatiereGEPDeLEtablissement(uint32_t AMatiereGEP, uint32_t AEtablissement) {
  TXiMatiereGEP& matieres = *Base().FMatiereGEP;
  return AMatiereGEP != 0 && matieres.Existe(AMatiereGEP) &&
         matieres.Get(AMatiereGEP).NumeroEtablissementBase == AEtablissement;
}

std::string StrCodeMatiereGEP(uint32_t AMatiereGEP) {
  TXiMatiereGEP& matieres = *Base().FMatiereGEP;
  return AMatiereGEP != 0 && matieres.Existe(AMatiereGEP) ? matieres.Get(AMatiereGEP).Code.VersChaine() : std::string();
}

std::string StrMatriculeMatiereGEP(uint32_t AMatiereGEP) {
  TXiMatiereGEP& matieres = *Base().FMatiereGEP;
  return AMatiereGEP != 0 && matieres.Existe(AMatiereGEP) ? matieres.Get(AMatiereGEP).Matricule.VersChaine()
                                                          : std::string();
}

std::string StrCodeMatiereGEPCourante() { return Base().FMatiereGEP->ArticleCourant().Code.VersChaine(); }
std::string StrLibelleMatiereGEPCourante() { return Base().FMatiereGEP->ArticleCourant().Libelle.VersChaine(); }
std::string StrLibelleLongMatiereGEPCourante() { return Base().FMatiereGEP->ArticleCourant().LibelleLong.VersChaine(); }

// --- GEP groups ------------------------------------------------------------------------------------------

uint32_t TGroupeGEP::DeNomEtEtablissementBase(const std::string& ANom, uint32_t AEtablissement) {
  // The index ignores case; the name must be the same byte for byte.
  TXiGroupeGEP& groupes = *Base().FGroupeGEP;
  const TypeChaineCourte16 nom(ANom);
  const uint32_t numero = groupes.NumeroArticleDEtablissementBaseEtNom(AEtablissement, nom);
  return numero != 0 && groupes.Get(numero).Nom.VersChaine() == nom.VersChaine() ? numero : 0;
}

bool TGroupeGEP::Existe(uint32_t AEtablissement, const std::string& ANom, uint32_t& ANumero) {
  ANumero = DeNomEtEtablissementBase(ANom, AEtablissement);
  return ANumero != 0;
}

bool ChercherGroupeGEPParNom(uint32_t AEtablissement, const std::string& ANom) {
  return Acceder(*Base().FGroupeGEP, TGroupeGEP::DeNomEtEtablissementBase(ANom, AEtablissement));
}

// --- modalities ------------------------------------------------------------------------------------------

uint32_t TModaliteGEP::DeCode(const std::string& ACode) {
  return Base().FModaliteGEP->NumeroArticleDeCode(TypeChaineCourte2(ACode));
}

bool ChercherModaliteGEPParCode(const std::string& ACode) {
  return Acceder(*Base().FModaliteGEP, TModaliteGEP::DeCode(ACode));
}

std::string StrCodeModaliteGEP(uint32_t AModaliteGEP) {
  TXiModaliteGEP& modalites = *Base().FModaliteGEP;
  return AModaliteGEP != 0 && modalites.Existe(AModaliteGEP) ? modalites.Get(AModaliteGEP).Code.VersChaine()
                                                             : std::string();
}

// --- subject–GEP subject links ---------------------------------------------------------------------------

bool ChercherRelationMatiereMatiereGEP(uint32_t AMatiere, uint32_t AMatiereGEP) {
  TXiRelationMatiereMatiereGEP& liens = *Base().FRelationMatiereMatiereGEP;
  return Acceder(liens, liens.NumeroArticleDeMatiereEtMatiereGEP(AMatiere, AMatiereGEP));
}

bool ChercherRelationMatiereEtablissement(uint32_t AMatiere, uint32_t AEtablissement) {
  TXiRelationMatiereMatiereGEP& liens = *Base().FRelationMatiereMatiereGEP;
  const uint32_t matiereGEP = liens.NumeroMatiereGEPDeMatiereEtDEtablissement(AMatiere, AEtablissement);
  return matiereGEP != 0 && ChercherRelationMatiereMatiereGEP(AMatiere, matiereGEP);
}

uint32_t NumeroMatiereDeMatiereGEP(uint32_t AMatiereGEP) {
  TBaseXiZYV& base = Base();
  const std::string code = SansEspaces(StrCodeMatiereGEP(AMatiereGEP));
  uint32_t premiere = 0;
  uint32_t egale = 0;
  ParcourirMatieresDeMatiereGEP(AMatiereGEP, [&](void*) {
    const uint32_t matiere = base.FRelationMatiereMatiereGEP->ArticleCourant().NumeroMatiere;
    if (premiere == 0) premiere = matiere;
    if (base.FMatiere->Existe(matiere) && SansEspaces(base.FMatiere->Get(matiere).Code) == code) {
      egale = matiere;
      return true;
    }
    return false;
  });
  return egale != 0 ? egale : premiere;
}

bool AccederMatiereDeMatiereGEP(uint32_t AMatiereGEP) {
  return Acceder(*Base().FMatiere, NumeroMatiereDeMatiereGEP(AMatiereGEP));
}

bool ParcourirMatieresDeMatiereGEP(uint32_t AMatiereGEP, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TBaseXiZYV& base = Base();
  TXiRelationMatiereMatiereGEP& liens = *base.FRelationMatiereMatiereGEP;
  return Parcourir(
      liens, liens.NumerosArticlesDeMatiereGEPNumero(AMatiereGEP), {base.FMatiere},
      [&](uint32_t) { base.FMatiere->AccederParNumero(liens.ArticleCourant().NumeroMatiere); }, ARoutine, ADonnees);
}

bool ParcourirMatieresGEPDeMatiere(uint32_t AMatiere, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TBaseXiZYV& base = Base();
  TXiRelationMatiereMatiereGEP& liens = *base.FRelationMatiereMatiereGEP;
  return Parcourir(
      liens, liens.NumerosArticlesDeMatiereNumero(AMatiere), {base.FMatiereGEP},
      [&](uint32_t) { base.FMatiereGEP->AccederParNumero(liens.ArticleCourant().NumeroMatiereGEP); }, ARoutine,
      ADonnees);
}

// --- subject–MEF relations -------------------------------------------------------------------------------

TypeModaliteDElection TRelationMatiereMEF::GetPremiereModaliteDElection(uint32_t AMatiere, uint32_t AMEF,
                                                                        bool ASaufSans) {
  using M = TypeModaliteDElection;
  TXiRelationMatiereMEF& relations = *Base().FRelationMatiereMEF;
  const M seuil = ASaufSans ? M::Obligatoire : M::SansModalite;
  bool trouvee = false;
  M premiere = M::SansModalite;
  // The first on the key (MEF, subject, modality) is the smallest modality at or above the threshold.
  for (uint32_t numero : relations.NumerosArticlesDeMatiereNumero(AMatiere)) {
    const TypeRelationMatiereMEF& r = relations.Get(numero);
    if (r.NumeroMEF != AMEF || r.ModaliteDElection < seuil) continue;
    if (!trouvee || r.ModaliteDElection < premiere) premiere = r.ModaliteDElection;
    trouvee = true;
  }
  return premiere;
}

bool TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(uint32_t ARelation) {
  TBaseXiZYV& base = Base();
  TXiRelationMatiereMEF& relations = *base.FRelationMatiereMEF;
  if (ARelation == 0 || !relations.Existe(ARelation) || relations.Get(ARelation).Desactivee) return false;
  return base.FRelationRelationsMatiereMEF->NombreFillesDeRelationMatiereMEFNumero(ARelation) == 0;
}

bool TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(uint32_t ARelation) {
  TBaseXiZYV& base = Base();
  if (!DoitAvoirUneRelationServicePrevisionnelMatiereMEF(ARelation)) return false;
  const TypeRelationMatiereMEF& r = base.FRelationMatiereMEF->Get(ARelation);
  const TypeDuree duree = r.DureeClasseEtablissement + r.DureeDedoubleeEtablissement + r.DureeReduiteEtablissement;
  if (TypeDuree::ComparerReel(duree, 0.0) <= 0) return false;
  return r.NumeroMEF != 0 && base.FMEF->Existe(r.NumeroMEF) && base.FMEF->Get(r.NumeroMEF).NumeroNiveau != 0;
}

bool ChercherRelationMatiereMEFParMEFMatiereModalite(uint32_t AMEF, uint32_t AMatiere,
                                                     TypeModaliteDElection AModalite) {
  TXiRelationMatiereMEF& relations = *Base().FRelationMatiereMEF;
  for (uint32_t numero : relations.NumerosArticlesDeMatiereNumero(AMatiere)) {
    const TypeRelationMatiereMEF& r = relations.Get(numero);
    if (r.NumeroMEF == AMEF && r.ModaliteDElection == AModalite) return relations.AccederParNumero(numero);
  }
  return false;
}

bool ChercherRelationMatiereMEFGEP(uint32_t AMatiereGEP, uint32_t AMEFGEP, TypeModaliteDElection AModalite) {
  TXiRelationMatiereMEFGEP& relations = *Base().FRelationMatiereMEFGEP;
  return Acceder(relations, relations.NumeroArticleDeMatiereGEPMEFGEPEtModalite(AMatiereGEP, AMEFGEP, AModalite));
}

uint32_t NombreRelationsMatiereMEFGEP() { return Base().FRelationMatiereMEFGEP->NombreArticles(); }

// --- teacher–GEP teacher links ---------------------------------------------------------------------------

bool ChercherRelationDeProfesseurGEP(uint32_t AProfesseurGEP) {
  TXiRelationProfesseurProfesseurGEP& liens = *Base().FRelationProfesseurProfesseurGEP;
  liens.InitialiserArticle(liens.ArticleCourant());
  const TCardinalDynArray numeros = liens.NumerosArticlesDeProfesseurGEPNumero(AProfesseurGEP);
  return !numeros.empty() && liens.AccederParNumero(numeros.front());
}

bool ChercherRelationProfesseurProfesseurGEP(uint32_t AProfesseur, uint32_t AProfesseurGEP) {
  TXiRelationProfesseurProfesseurGEP& liens = *Base().FRelationProfesseurProfesseurGEP;
  return Acceder(liens, liens.NumeroArticleDeProfesseurEtProfesseurGEP(AProfesseur, AProfesseurGEP));
}

uint32_t ProfesseurGEPDeProfesseurDansEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) {
  TBaseXiZYV& base = Base();
  TXiProfesseurGEP& professeursGEP = *base.FProfesseurGEP;
  TXiRelationProfesseurProfesseurGEP& liens = *base.FRelationProfesseurProfesseurGEP;
  for (uint32_t numero : liens.NumerosArticlesDeProfesseurNumero(AProfesseur)) {
    const uint32_t gep = liens.Get(numero).NumeroProfesseurGEP;
    if (gep != 0 && professeursGEP.Existe(gep) && professeursGEP.Get(gep).NumeroEtablissementBase == AEtablissement)
      return gep;
  }
  return 0;
}

uint32_t ProfesseurGEPDuProfesseurCourant(uint32_t AEtablissement) {
  return ProfesseurGEPDeProfesseurDansEtablissement(Base().FProfesseur->NumArticleCourant(), AEtablissement);
}

bool ProfesseurALienGEPDansEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) {
  const uint32_t gep = ProfesseurGEPDeProfesseurDansEtablissement(AProfesseur, AEtablissement);
  return gep != 0 && ChercherRelationProfesseurProfesseurGEP(AProfesseur, gep);
}

uint32_t ProfesseurDeProfesseurGEP(uint32_t AProfesseurGEP) {
  TBaseXiZYV& base = Base();
  TXiRelationProfesseurProfesseurGEP& liens = *base.FRelationProfesseurProfesseurGEP;
  for (uint32_t numero : liens.NumerosArticlesDeProfesseurGEPNumero(AProfesseurGEP))
    return liens.Get(numero).NumeroProfesseur;
  return base.FProfesseur->NumeroArticleVide();
}

bool ParcourirRelationsDeProfesseurGEP(uint32_t AProfesseurGEP, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TXiRelationProfesseurProfesseurGEP& liens = *Base().FRelationProfesseurProfesseurGEP;
  return Parcourir(
      liens, liens.NumerosArticlesDeProfesseurGEPNumero(AProfesseurGEP), {}, [](uint32_t) {}, ARoutine, ADonnees);
}

}  // namespace nv
