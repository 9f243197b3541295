// The GEP model routines (modele_gep.h): the look-ups through the tables' generated keys, the walks over the
// articles of a key taken before the first routine runs, under one guard that puts back the current
// articles of the tables they move.
#include "exchange/gep/modele_gep.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "core/listes.h"
#include "engine/domain/atteinte_par_groupe.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/maintenance_cours.h"
#include "engine/domain/relation_cours_ressource.h"
#include "kernel/xi_courant.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_cours.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

// The walk of the articles ANumeros of ATable, each made current with what AAccompagner makes current
// beside it; an article deleted by an earlier routine is passed over.
template <class TAccompagner>
bool Parcourir(TXiCourant& ATable, const TCardinalDynArray& ANumeros, std::initializer_list<TXiCourant*> AAutres,
               TAccompagner AAccompagner, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  // The walked table comes first and the companions after it. The guard below goes through this
  // list backwards, so companions are put back before the walked table.
  std::vector<TXiCourant*> tables{&ATable};
  tables.insert(tables.end(), AAutres.begin(), AAutres.end());
  // The saves are made before anything moves. A walk may run inside another on the same table, as
  // `ModaliteCoursIncoherente` does on the courses, so each save here must be matched by one
  // restore.
  for (TXiCourant* table : tables) table->SauverCourant();
  // Put back in a destructor so that the current articles return on a normal end, on an early stop
  // and when the routine raises. Its exceptions are swallowed because one leaving a destructor
  // would end the process, and because a failed restore must not keep the remaining tables from
  // being restored.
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
  // Stays false for an empty list, so the caller sees the same answer as for a walk that no
  // routine stopped.
  bool resultat = false;
  // The list is fixed before the first call: a routine may add or delete articles without
  // upsetting the loop, and articles it adds are not visited.
  for (uint32_t numero : ANumeros) {
    if (!ATable.AccederParNumero(numero)) continue;
    // Comes after the walked article is made current, since the callers' functions read
    // `ArticleCourant()` of the walked table to find the companion's number.
    AAccompagner(numero);
    // True from the routine means "found, stop"; it becomes the walk's own answer.
    resultat = ARoutine(ADonnees);
    if (resultat) break;
  }
  // The guard runs on the way out, so the article that stopped the walk is no longer current for
  // the caller. What is wanted from it has to be copied inside the routine, as
  // `NumeroMatiereDeMatiereGEP` does with its local variables.
  return resultat;
}

// A look-up through a key: the article found made current.
bool Acceder(TXiCourant& ATable, uint32_t ANumero) { return ANumero != 0 && ATable.AccederParNumero(ANumero); }

// Trims the space character at both ends and keeps inner ones; tabs are not touched. For "  AB C "
// the first kept position is 2 and the last 5, so 4 characters are taken: "AB C". A text of spaces
// alone gives an empty string, which the test on `npos` must catch before the subtraction.
std::string SansEspaces(const std::string& ATexte) {
  const size_t debut = ATexte.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  const size_t fin = ATexte.find_last_not_of(' ');
  return ATexte.substr(debut, fin - debut + 1);
}

// Asked for again at each call instead of being kept, so a routine follows whichever base is
// current when it runs.
TBaseXiZYV& Base() { return BaseXiZYVCourante(); }

// The walk of ANumeros with nothing made current beside the article.
bool ParcourirSeuls(TXiCourant& ATable, const TCardinalDynArray& ANumeros, const TRoutineModeleGEP& ARoutine,
                    void* ADonnees) {
  return Parcourir(
      ATable, ANumeros, {}, [](uint32_t) {}, ARoutine, ADonnees);
}

// ANumeros ordered by the text AValeur gives of each (ties in number order).
template <class TValeur>
TCardinalDynArray TriesPar(TCardinalDynArray ANumeros, TValeur AValeur) {
  // Texts are compared byte by byte, not by language rules: "10" comes before "9", and "B" before
  // "a". The sort works on the function's own copy of the list; the stable sort is what leaves
  // equal texts in the order they came in.
  std::stable_sort(ANumeros.begin(), ANumeros.end(), [&](uint32_t a, uint32_t b) { return AValeur(a) < AValeur(b); });
  return ANumeros;
}

TCardinalDynArray MatieresGEPDEtablissementParCode(uint32_t AEtablissement) {
  TXiMatiereGEP& matieres = *Base().FMatiereGEP;
  return TriesPar(matieres.NumerosArticlesDEtablissementBaseNumero(AEtablissement),
                  [&](uint32_t n) { return matieres.Get(n).Code.VersChaine(); });
}

TCardinalDynArray GroupesGEPDEtablissementParNom(uint32_t AEtablissement) {
  TXiGroupeGEP& groupes = *Base().FGroupeGEP;
  return TriesPar(groupes.NumerosArticlesDEtablissementBaseNumero(AEtablissement),
                  [&](uint32_t n) { return groupes.Get(n).Nom.VersChaine(); });
}

// The import mode and the processing set last for the whole process: they keep their value until a
// setter below replaces it, and no lock protects them.
TypeModeImportExport GModeImportExport = TypeModeImportExport::Aucun;
uint16_t GModesTraitementGEP = 0;
// Having no list differs from having an empty one. Without a list `EtablissementAImporter` falls
// back on its default argument; with an empty list it refuses each establishment of a base with
// several.
std::optional<TCardinalDynArray> GEtablissementsImportes;

}  // namespace

// The pointer aims at the module's own copy. It is null when no list is set, and it must not be
// kept across a call to `SetEtablissementsImportes`, which may change or destroy what it points
// to.
const TCardinalDynArray* EtablissementsImportes() {
  return GEtablissementsImportes ? &*GEtablissementsImportes : nullptr;
}
// The list is copied, so the caller's may disappear afterwards. Null removes the list and brings
// back the default rule of `EtablissementAImporter`.
void SetEtablissementsImportes(const TCardinalDynArray* AEtablissements) {
  if (AEtablissements)
    GEtablissementsImportes = *AEtablissements;
  else
    GEtablissementsImportes.reset();
}

bool EtablissementAImporter(uint32_t AEtablissement, int64_t ADefaut) {
  TBaseXiZYV& base = Base();
  // Without a list, -1 stands for the current establishment and another value names the one
  // accepted. The default is a signed 64-bit number so that -1 cannot equal a 32-bit establishment
  // number: 4294967295 compared with -1 stays different.
  if (!GEtablissementsImportes)
    return ADefaut == -1 ? AEtablissement == NumeroEtablissementCourant(base) : AEtablissement == ADefaut;
  // A base that is not multi-establishment accepts whatever number is asked, list or not. In one
  // that is, a list of 3 and 5 accepts 5 and refuses 4.
  return !EstMultiEtablissement(&base) || std::find(GEtablissementsImportes->begin(), GEtablissementsImportes->end(),
                                                    AEtablissement) != GEtablissementsImportes->end();
}

// Chooses the courses first, then hands their numbers over in one go, so the loop over the course
// table is finished before the splitting starts.
TCardinalDynArray FractionnerCoursPourServices(bool AAvecSalles, bool AMultiEtablissement) {
  TBaseXiZYV& base = Base();
  TXiCours& tableCours = *base.FCours;
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  TCardinalDynArray cours;
  for (uint32_t numero : tableCours.NumerosArticles()) {
    const TypeCours& c = tableCours.Get(numero);
    // Child courses are left out; a parent or a simple course enters under its own number. The
    // class query is put last and runs for a multi-establishment request alone, where a course
    // needs at least one class of the current establishment to be kept.
    if (c.StatutCours == TypeStatutCours::EnseignementNormal && c.Parente != TypeParenteCours::CoursFils &&
        (!AMultiEtablissement ||
         base.FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(numero, etablissement)))
      cours.push_back(numero);
  }
  return FractionnerCoursAuxChangementsDeRessources(base, cours, AAvecSalles);
}

TypeModeImportExport ModeImportExport() { return GModeImportExport; }
void SetModeImportExport(TypeModeImportExport AMode) { GModeImportExport = AMode; }

uint16_t ModesTraitementGEP() { return GModesTraitementGEP; }
void SetModesTraitementGEP(uint16_t AModes) { GModesTraitementGEP = AModes; }

// Reduces a set of flags to one processing kind. Some kinds need the set to be exactly their flag,
// the three pupil kinds need their flag to be present among others, so the order of the tests
// decides mixed sets.
TypeTraitementGEP TraitementGEPDeModes(uint16_t AModes) {
  using T = TypeTraitementGEP;
  if (AModes == ModeGEPConstruireBase) return T::TG_ConstruireBase;
  if (AModes == ModeGEPEtablirCorrespondances) return T::TG_EtablirCorrespondances;
  if (AModes == ModeGEPImporterVSEnseignants) return T::TG_ImporterVSEnseignants;
  // Tested by bit, since options may accompany the pupil flags. With `ModeGEPImporterEleves` and
  // `ModeGEPMiseAJourEleves` both set, the first test wins and the answer is `TG_ImporterEleves`.
  if ((AModes & ModeGEPImporterEleves) != 0) return T::TG_ImporterEleves;
  if ((AModes & ModeGEPMiseAJourEleves) != 0) return T::TG_MiseAJourEleves;
  if ((AModes & ModeGEPSynchroEleves) != 0) return T::TG_SynchroEleves;
  // Back to exact equality: this flag joined to another one that is not a pupil flag falls through
  // to `TG_Aucun`.
  if (AModes == ModeGEPImporterBaseGEPSupplementaire) return T::TG_ImporterBaseGEPSupplementaire;
  if (AModes == ModeGEPConstruireBasePROECO) return T::TG_ConstruireBasePROECO;
  return T::TG_Aucun;
}

// --- GEP subjects ----------------------------------------------------------------------------------------

uint32_t TMatiereGEP::DeCodeEtEtablissement(const std::string& ACode, uint32_t AEtablissement) {
  // The index ignores case; the code must be the same byte for byte.
  TXiMatiereGEP& matieres = *Base().FMatiereGEP;
  // The code asked passes through the same short-string type as the stored one, and the comparison
  // uses the converted form. Comparing with `ACode` itself would refuse a code that the conversion
  // alters.
  const TypeChaineCourte6 code(ACode);
  const uint32_t numero = matieres.NumeroArticleDEtablissementBaseEtCode(AEtablissement, code);
  // If "Math" is stored and "MATH" is asked, the index gives an article but the texts differ, so
  // the answer is 0, as for a code that does not exist.
  return numero != 0 && matieres.Get(numero).Code.VersChaine() == code.VersChaine() ? numero : 0;
}

// Works like the look-up by code, on the matricule: the index proposes one article, and it is
// refused when a single byte differs. Establishment and matricule go together, so the same
// matricule may be looked up separately in two establishments.
uint32_t TMatiereGEP::DeMatriculeEtEtablissement(const std::string& AMatricule, uint32_t AEtablissement) {
  TXiMatiereGEP& matieres = *Base().FMatiereGEP;
  const TypeChaineCourte6 matricule(AMatricule);
  const uint32_t numero = matieres.NumeroArticleDEtablissementBaseEtMatricule(AEtablissement, matricule);
  return numero != 0 && matieres.Get(numero).Matricule.VersChaine() == matricule.VersChaine() ? numero : 0;
}

// `ANumero` is written in both cases and holds 0 when the answer is false; a value the caller had
// put there is lost. The current article does not move, unlike with the `Chercher` routines.
bool TMatiereGEP::Existe(uint32_t AEtablissement, const std::string& ACode, uint32_t& ANumero) {
  ANumero = DeCodeEtEtablissement(ACode, AEtablissement);
  return ANumero != 0;
}

bool ChercherMatiereGEPParEtablissementEtCode(uint32_t AEtablissement, const std::string& ACode) {
  // `Acceder` stops at number 0 before touching the table, so an unsuccessful search leaves the
  // current subject as it was.
  return Acceder(*Base().FMatiereGEP, TMatiereGEP::DeCodeEtEtablissement(ACode, AEtablissement));
}

bool ChercherMatiereGEPParEtablissementEtMatricule(uint32_t AEtablissement, const std::string& AMatricule) {
  return Acceder(*Base().FMatiereGEP, TMatiereGEP::DeMatriculeEtEtablissement(AMatricule, AEtablissement));
}

bool MatiereGEPDeLEtablissement(uint32_t AMatiereGEP, uint32_t AEtablissement) {
  TXiMatiereGEP& matieres = *Base().FMatiereGEP;
  // The order matters: zero and missing numbers are turned away before `Get` reads the article. A
  // deleted subject therefore answers false.
  return AMatiereGEP != 0 && matieres.Existe(AMatiereGEP) &&
         matieres.Get(AMatiereGEP).NumeroEtablissementBase == AEtablissement;
}

std::string StrCodeMatiereGEP(uint32_t AMatiereGEP) {
  TXiMatiereGEP& matieres = *Base().FMatiereGEP;
  // An empty text is returned for number 0 and for a number without an article, so the caller
  // cannot tell these from a subject whose code is empty.
  return AMatiereGEP != 0 && matieres.Existe(AMatiereGEP) ? matieres.Get(AMatiereGEP).Code.VersChaine() : std::string();
}

std::string StrMatriculeMatiereGEP(uint32_t AMatiereGEP) {
  TXiMatiereGEP& matieres = *Base().FMatiereGEP;
  return AMatiereGEP != 0 && matieres.Existe(AMatiereGEP) ? matieres.Get(AMatiereGEP).Matricule.VersChaine()
                                                          : std::string();
}

// This reading and the two after it depend on the current article: a `Chercher` routine or a walk
// must have placed it first.
std::string StrCodeMatiereGEPCourante() { return Base().FMatiereGEP->ArticleCourant().Code.VersChaine(); }
std::string StrLibelleMatiereGEPCourante() { return Base().FMatiereGEP->ArticleCourant().Libelle.VersChaine(); }
std::string StrLibelleLongMatiereGEPCourante() { return Base().FMatiereGEP->ArticleCourant().LibelleLong.VersChaine(); }

uint32_t NombreMatieresGEP() { return Base().FMatiereGEP->NombreArticles(); }

bool ParcourirMatieresGEPDEtablissement(uint32_t AEtablissement, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  // The numbers are sorted by code before the walk, so a routine that changes codes on the way
  // does not alter the order of the visits.
  return ParcourirSeuls(*Base().FMatiereGEP, MatieresGEPDEtablissementParCode(AEtablissement), ARoutine, ADonnees);
}

// --- GEP groups ------------------------------------------------------------------------------------------

uint32_t TGroupeGEP::DeNomEtEtablissementBase(const std::string& ANom, uint32_t AEtablissement) {
  // The index ignores case; the name must be the same byte for byte.
  TXiGroupeGEP& groupes = *Base().FGroupeGEP;
  // Same method as for the subjects' codes, with the longer string type of group names; both sides
  // of the comparison have to go through it.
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

bool ParcourirGroupesGEPDEtablissement(uint32_t AEtablissement, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  return ParcourirSeuls(*Base().FGroupeGEP, GroupesGEPDEtablissementParNom(AEtablissement), ARoutine, ADonnees);
}

uint32_t PremierGroupeGEPDEtablissement(uint32_t AEtablissement) {
  const TCardinalDynArray groupes = GroupesGEPDEtablissementParNom(AEtablissement);
  // "First" means smallest name in byte order, not lowest number: of groups 4 "B1" and 9 "A2", the
  // answer is 9. An establishment without groups gives 0.
  return groupes.empty() ? 0 : groupes.front();
}

// --- GEP services ----------------------------------------------------------------------------------------

bool ChercherServiceGEP(uint32_t AEtablissement, uint32_t AProfesseurGEP, bool ADonneAUnGroupe, uint32_t AGroupe,
                        uint32_t AMatiereGEP, uint32_t AModaliteGEP, TypeModaliteDElection AModalite) {
  TXiServiceGEP& services = *Base().FServiceGEP;
  // `AGroupe` is a number in one of two tables, and this kind says which. It is part of the key
  // because group 7 and division 7 are different recipients; a wrong flag would search for the
  // other one.
  const TypeGenreGroupeServiceGEP genre =
      ADonneAUnGroupe ? TypeGenreGroupeServiceGEP::EstUnGroupeGEP : TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
  return Acceder(services, services.NumeroArticleDEtablissementProfGroupeMatiereModaliteEtModaliteDElection(
                               AEtablissement, AProfesseurGEP, genre, AGroupe, AMatiereGEP, AModaliteGEP, AModalite));
}

bool ChercherServiceGEPParEtablissement(uint32_t AEtablissement, const std::string& AMatricule) {
  TXiServiceGEP& services = *Base().FServiceGEP;
  const TypeChaineCourte5 matricule(AMatricule);
  const uint32_t numero = services.NumeroArticleDEtablissementMatricule(AEtablissement, matricule);
  // The article is made current in the last test, once the matricule has been confirmed byte for
  // byte. A refused match thus leaves the current service in place.
  return numero != 0 && services.Get(numero).Matricule.VersChaine() == matricule.VersChaine() &&
         services.AccederParNumero(numero);
}

void ServicesGEPDeMatiere(uint32_t AMatiereGEP, TCardinalDynArray& ANumeros) {
  // The caller's list is replaced, not extended; the same holds for the two routines that follow.
  ANumeros = Base().FServiceGEP->NumerosArticlesDeMatiereNumero(AMatiereGEP);
}
void ServicesGEPDeProfesseur(uint32_t AProfesseurGEP, TCardinalDynArray& ANumeros) {
  ANumeros = Base().FServiceGEP->NumerosArticlesDeProfesseurNumero(AProfesseurGEP);
}
void ServicesGEPDEtablissement(uint32_t AEtablissement, TCardinalDynArray& ANumeros) {
  ANumeros = Base().FServiceGEP->NumerosArticlesDEtablissementNumero(AEtablissement);
}

bool ParcourirServicesGEPDeMatiere(uint32_t AMatiereGEP, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TCardinalDynArray numeros;
  ServicesGEPDeMatiere(AMatiereGEP, numeros);
  return ParcourirSeuls(*Base().FServiceGEP, numeros, ARoutine, ADonnees);
}
bool ParcourirServicesGEPDeProfesseur(uint32_t AProfesseurGEP, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TCardinalDynArray numeros;
  ServicesGEPDeProfesseur(AProfesseurGEP, numeros);
  return ParcourirSeuls(*Base().FServiceGEP, numeros, ARoutine, ADonnees);
}
bool ParcourirServicesGEPDEtablissement(uint32_t AEtablissement, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TCardinalDynArray numeros;
  ServicesGEPDEtablissement(AEtablissement, numeros);
  return ParcourirSeuls(*Base().FServiceGEP, numeros, ARoutine, ADonnees);
}

bool ParcourirServicesGEPDeMatiereModaliteDivision(uint32_t AMatiereGEP, TypeModaliteDElection AModalite,
                                                   uint32_t ADivisionGEP, uint32_t& ADuree,
                                                   const TRoutineServiceGEP& ARoutine) {
  TBaseXiZYV& base = Base();
  TXiServiceGEP& services = *base.FServiceGEP;
  // Read once and filtered by each call of `pour` below, so that going through the division's
  // groups does not repeat the key search.
  const TCardinalDynArray deLaMatiere = services.NumerosArticlesDeMatiereNumero(AMatiereGEP);
  // The services of the subject given to that division or group, of the modality asked.
  const auto pour = [&](TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe) {
    TCardinalDynArray numeros;
    for (uint32_t numero : deLaMatiere) {
      const TypeServiceGEP& s = services.Get(numero);
      if (s.GenreGroupe == AGenre && s.NumeroGroupe == AGroupe && s.ModaliteDElection == AModalite)
        numeros.push_back(numero);
    }
    return numeros;
  };
  // Services given to the division itself come first, those of its groups follow. For division 4
  // linked to groups 9 and 12, the walk visits the services of 4, then of 9, then of 12, in the
  // order of the links.
  TCardinalDynArray numeros = pour(TypeGenreGroupeServiceGEP::EstUneDivisionGEP, ADivisionGEP);
  TXiRelationGroupeDivisionGEP& compositions = *base.FRelationGroupeDivisionGEP;
  for (uint32_t lien : compositions.NumerosArticlesDeDivisionNumero(ADivisionGEP)) {
    const TypeRelationGroupeDivisionGEP& l = compositions.Get(lien);
    // A division can be tied to a group by other kinds of relation; the component kind alone
    // brings the group's services in.
    if (l.GenreRelationRessourceGEP != TypeGenreRelationRessourceGEP::tgr_GroupeComposante) continue;
    const TCardinalDynArray duGroupe = pour(TypeGenreGroupeServiceGEP::EstUnGroupeGEP, l.NumeroGroupe);
    numeros.insert(numeros.end(), duGroupe.begin(), duGroupe.end());
  }
  // Adapts the routine, which expects a duration, to the general form of the walk; the data
  // pointer is unused and therefore null. `ADuree` is the caller's variable, passed on at each
  // call and never reset here, so it needs its starting value before the walk.
  return ParcourirSeuls(
      services, numeros, [&](void*) { return ARoutine(ADuree); }, nullptr);
}

std::string StrNumeroAgentServiceGEPCourant() { return Base().FServiceGEP->ArticleCourant().NumeroAgent.VersChaine(); }

// --- modalities ------------------------------------------------------------------------------------------

uint32_t TModaliteGEP::DeCode(const std::string& ACode) {
  // The index's answer is taken as it is, without the byte-for-byte check made for subject codes
  // and group names.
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

std::string StrCodeModaliteGEPCourante() { return Base().FModaliteGEP->ArticleCourant().Code.VersChaine(); }

bool ChercherModaliteParCode(const std::string& ACode) {
  TXiModalite& modalites = *Base().FModalite;
  return Acceder(modalites, modalites.NumeroArticleDeCode(TypeChaineCourte2(ACode)));
}

bool ChercherModaliteDeModaliteGEP(uint32_t AModaliteGEP) {
  TXiModalite& modalites = *Base().FModalite;
  const TCardinalDynArray numeros = modalites.NumerosArticlesDeModaliteGEPNumero(AModaliteGEP);
  // Number 0 is refused although a list was read for it: 0 in `NumeroModaliteGEP` means "no link",
  // and modalities without a link must not pass for the one sought. When several are linked, the
  // first of the list is made current.
  return AModaliteGEP != 0 && !numeros.empty() && modalites.AccederParNumero(numeros.front());
}

// The co-teaching mark is held by the GEP modality, so the answer goes through the link. A missing
// modality, an empty link or a link to a missing article each give false, and no current article
// moves.
bool ModaliteEstCoEnseignement(uint32_t AModalite) {
  TBaseXiZYV& base = Base();
  if (AModalite == 0 || !base.FModalite->Existe(AModalite)) return false;
  const uint32_t gep = base.FModalite->Get(AModalite).NumeroModaliteGEP;
  return gep != 0 && base.FModaliteGEP->Existe(gep) && base.FModaliteGEP->Get(gep).CoEns;
}

std::string StrCodeModaliteCourante() { return Base().FModalite->ArticleCourant().Code.VersChaine(); }

// --- subject–GEP subject links ---------------------------------------------------------------------------

bool ChercherRelationMatiereMatiereGEP(uint32_t AMatiere, uint32_t AMatiereGEP) {
  TXiRelationMatiereMatiereGEP& liens = *Base().FRelationMatiereMatiereGEP;
  return Acceder(liens, liens.NumeroArticleDeMatiereEtMatiereGEP(AMatiere, AMatiereGEP));
}

// Two steps: the subject's GEP subject in that establishment is found first, then the link between
// the two is made current. With no such GEP subject the current link is left alone.
bool ChercherRelationMatiereEtablissement(uint32_t AMatiere, uint32_t AEtablissement) {
  TXiRelationMatiereMatiereGEP& liens = *Base().FRelationMatiereMatiereGEP;
  const uint32_t matiereGEP = liens.NumeroMatiereGEPDeMatiereEtDEtablissement(AMatiere, AEtablissement);
  return matiereGEP != 0 && ChercherRelationMatiereMatiereGEP(AMatiere, matiereGEP);
}

// Picks one subject among those linked, preferring the one with the same code. If GEP code "AGL1"
// is linked to subject 12 "ANGL" then 15 "AGL1", `premiere` becomes 12, the second visit sets
// `egale` to 15 and stops the walk, and 15 is returned. Without an equal code the answer is 12;
// without links it is 0.
uint32_t NumeroMatiereDeMatiereGEP(uint32_t AMatiereGEP) {
  TBaseXiZYV& base = Base();
  // Both codes are trimmed before they are compared, so padding with spaces does not hide an
  // equality. Case still counts.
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
  // The walk that found the number has already put the current subject back, so the subject has to
  // be made current here, after it. Number 0 changes nothing.
  return Acceder(*Base().FMatiere, NumeroMatiereDeMatiereGEP(AMatiereGEP));
}

bool ParcourirMatieresDeMatiereGEP(uint32_t AMatiereGEP, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TBaseXiZYV& base = Base();
  TXiRelationMatiereMatiereGEP& liens = *base.FRelationMatiereMatiereGEP;
  // The walk follows the links and brings each one's subject along, so the routine can read both
  // tables. Both are put back at the end. The routine is called for the link whether or not its
  // subject could be reached.
  return Parcourir(
      liens, liens.NumerosArticlesDeMatiereGEPNumero(AMatiereGEP), {base.FMatiere},
      [&](uint32_t) { base.FMatiere->AccederParNumero(liens.ArticleCourant().NumeroMatiere); }, ARoutine, ADonnees);
}

bool ParcourirMatieresGEPDeMatiere(uint32_t AMatiere, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TBaseXiZYV& base = Base();
  TXiRelationMatiereMatiereGEP& liens = *base.FRelationMatiereMatiereGEP;
  // The mirror of the preceding walk: same link table, entered by the subject, with the GEP
  // subject as companion.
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
  // Relies on the order of the enumeration's values, where `SansModalite` comes before
  // `Obligatoire`. For a subject holding both with the MEF, the answer is `SansModalite` without
  // the flag and `Obligatoire` with it.
  const M seuil = ASaufSans ? M::Obligatoire : M::SansModalite;
  bool trouvee = false;
  M premiere = M::SansModalite;
  // The first on the key (MEF, subject, modality) is the smallest modality at or above the threshold.
  for (uint32_t numero : relations.NumerosArticlesDeMatiereNumero(AMatiere)) {
    const TypeRelationMatiereMEF& r = relations.Get(numero);
    if (r.NumeroMEF != AMEF || r.ModaliteDElection < seuil) continue;
    // `trouvee` is needed because `premiere` starts at the lowest value: without it no relation
    // would ever be smaller and the starting value would be returned.
    if (!trouvee || r.ModaliteDElection < premiere) premiere = r.ModaliteDElection;
    trouvee = true;
  }
  // `SansModalite` is also the answer when nothing matches. With `ASaufSans` set it can mean
  // nothing else, since such relations were passed over.
  return premiere;
}

bool TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(uint32_t ARelation) {
  TBaseXiZYV& base = Base();
  TXiRelationMatiereMEF& relations = *base.FRelationMatiereMEF;
  if (ARelation == 0 || !relations.Existe(ARelation) || relations.Get(ARelation).Desactivee) return false;
  // A relation that has daughters is excluded; the count is made through the table that links
  // relations to one another.
  return base.FRelationRelationsMatiereMEF->NombreFillesDeRelationMatiereMEFNumero(ARelation) == 0;
}

bool TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(uint32_t ARelation) {
  TBaseXiZYV& base = Base();
  // Also protects the next line: it answers false for a number that is 0 or has no article, so
  // `Get` can then read the relation.
  if (!DoitAvoirUneRelationServicePrevisionnelMatiereMEF(ARelation)) return false;
  const TypeRelationMatiereMEF& r = base.FRelationMatiereMEF->Get(ARelation);
  // The three durations are judged by their sum: one of them above zero is enough when the others
  // are zero, and three zeros give false.
  const TypeDuree duree = r.DureeClasseEtablissement + r.DureeDedoubleeEtablissement + r.DureeReduiteEtablissement;
  if (TypeDuree::ComparerReel(duree, 0.0) <= 0) return false;
  // The relation must lead to an existing MEF that has a level. The tests go from link to article
  // to level because each one makes the next reading possible.
  return r.NumeroMEF != 0 && base.FMEF->Existe(r.NumeroMEF) && base.FMEF->Get(r.NumeroMEF).NumeroNiveau != 0;
}

void TRelationMatiereMEF::EnsembleMEFsDeMatiereNumero(uint32_t AMatiere, EnsembleCardinal& AMEFs) {
  // Emptied first, so the result does not mix with what the caller's set held. A MEF may be added
  // more than once, since a subject can have relations of several modalities with it.
  AMEFs.Clear();
  TXiRelationMatiereMEF& relations = *Base().FRelationMatiereMEF;
  for (uint32_t numero : relations.NumerosArticlesDeMatiereNumero(AMatiere)) AMEFs.Add(relations.Get(numero).NumeroMEF);
}

uint32_t PonderationParDefaut() { return Base().FPonderation->NumeroPonderationNeutre(); }

bool ChercherRelationMatiereMEFParMEFMatiereModalite(uint32_t AMEF, uint32_t AMatiere,
                                                     TypeModaliteDElection AModalite) {
  TXiRelationMatiereMEF& relations = *Base().FRelationMatiereMEF;
  // Goes through the subject's relations and compares MEF and modality itself. The current
  // relation moves on a match alone. `Desactivee` is not looked at, so a deactivated relation can
  // be found.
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

bool ParcourirRelationsMatiereMEFDeMatiere(uint32_t AMatiere, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TBaseXiZYV& base = Base();
  TXiRelationMatiereMEF& relations = *base.FRelationMatiereMEF;
  return Parcourir(
      relations, relations.NumerosArticlesDeMatiereNumero(AMatiere), {base.FMEF},
      [&](uint32_t) { base.FMEF->AccederParNumero(relations.ArticleCourant().NumeroMEF); }, ARoutine, ADonnees);
}

bool ParcourirRelationsMatiereMEFGEPDeMatiereGEP(uint32_t AMatiereGEP, const TRoutineModeleGEP& ARoutine,
                                                 void* ADonnees) {
  TBaseXiZYV& base = Base();
  TXiRelationMatiereMEFGEP& relations = *base.FRelationMatiereMEFGEP;
  // In this table `NumeroMatiere` and `NumeroMEF` hold numbers of GEP subjects and GEP MEFs,
  // despite names shared with the other relation table. That is why the companion is `FMEFGEP` and
  // the argument a GEP subject.
  return Parcourir(
      relations, relations.NumerosArticlesDeMatiereNumero(AMatiereGEP), {base.FMEFGEP},
      [&](uint32_t) { base.FMEFGEP->AccederParNumero(relations.ArticleCourant().NumeroMEF); }, ARoutine, ADonnees);
}

bool ParcourirRelationsMatiereMEFGEPDeMatiere(const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TBaseXiZYV& base = Base();
  // Starts from the current subject and nests two walks: its GEP subjects, then each one's
  // relations. During the routine the link, the GEP subject, the relation and the GEP MEF are all
  // current. The inner walk's true is returned to the outer one, so a single true stops both.
  return ParcourirMatieresGEPDeMatiere(base.FMatiere->NumArticleCourant(), [&](void*) {
    return ParcourirRelationsMatiereMEFGEPDeMatiereGEP(base.FMatiereGEP->NumArticleCourant(), ARoutine, ADonnees);
  });
}

namespace {

// Whether one of the class's MEFs is conformant with the subject for that election modality.
bool ClasseConformePourMatiere(TBaseXiZYV& ABase, uint32_t AClasse, uint32_t AMatiere, TypeModaliteDElection AModalite,
                               bool ADepuisGEP) {
  if (!ABase.FClasse->Existe(AClasse)) return false;
  uint32_t matiereGEP = 0;
  if (ADepuisGEP) {
    // The GEP subject depends on the class's establishment, not on the current one. It is the same
    // for each MEF of the class, so it is sought once before the loop; a subject without one there
    // cannot conform.
    matiereGEP = ABase.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(
        AMatiere, ABase.FClasse->Get(AClasse).NumeroEtablissement);
    if (matiereGEP == 0) return false;
  }
  // One conforming MEF is enough, so a class with MEFs A and B passes when B alone has the
  // relation. A class without MEFs does not conform.
  for (uint32_t mef : ABase.FRelationClasseMEF->NumerosMEFDeClasseNumero(AClasse)) {
    if (ADepuisGEP) {
      if (!ABase.FMEF->Existe(mef)) continue;
      const uint32_t mefGEP = ABase.FMEF->Get(mef).NumeroMEFGEP;
      // In GEP mode the existence of an article for GEP subject, GEP MEF and modality is the whole
      // test. A MEF without a GEP counterpart is passed over.
      if (mefGEP != 0 &&
          ABase.FRelationMatiereMEFGEP->NumeroArticleDeMatiereGEPMEFGEPEtModalite(matiereGEP, mefGEP, AModalite) != 0)
        return true;
      // Keeps the two sources apart: in GEP mode the base's own relations below must not make up
      // for a missing GEP relation.
      continue;
    }
    TXiRelationMatiereMEF& relations = *ABase.FRelationMatiereMEF;
    for (uint32_t numero : relations.NumerosArticlesDeMatiereNumero(AMatiere)) {
      const TypeRelationMatiereMEF& r = relations.Get(numero);
      // Here a deactivated relation does not count, even with the right MEF and modality.
      if (r.NumeroMEF == mef && r.ModaliteDElection == AModalite && !r.Desactivee) return true;
    }
  }
  return false;
}

}  // namespace

// Judges the current course and answers true as soon as one subject and class pair does not
// conform. The choice of source is read from the parameters when the pointer is null; the
// recursive calls pass it on, so child courses are judged by the same source as their parent.
bool ModaliteCoursIncoherente(const bool* ADepuisGEP) {
  TBaseXiZYV& base = Base();
  const bool depuisGEP = ADepuisGEP ? *ADepuisGEP : base.FParametresGEP->ConformiteMEFSDepuisGEP();
  TXiCours& cours = *base.FCours;
  const uint32_t numero = cours.NumArticleCourant();
  if (numero == 0 || !cours.Existe(numero)) return false;
  // Taken as a copy, not a reference, because the values are still used after calls that work on
  // the base.
  const TypeCours courant = cours.Get(numero);
  if (courant.StatutCours != TypeStatutCours::EnseignementNormal) return false;
  // Such a course is judged through its children: its own subjects and classes are not examined.
  // The walk makes each child current, which is what the recursive call reads, and ends at the
  // first inconsistent one. Without children the answer is false.
  if (courant.Parente == TypeParenteCours::CoursPere || courant.ModeRepartition == TypeModeRepartition::Personnalise)
    return ParcourirSeuls(
        cours, cours.NumerosArticlesDeCoursPereNumero(numero),
        [&](void*) { return ModaliteCoursIncoherente(&depuisGEP); }, nullptr);
  const TCardinalDynArray classes = TRelationCoursRessource::ListeClassesDuCours(numero, TypeDomaine::DomainePlein());
  EnsembleCardinal matieres;
  // Reads the current course, so it must be called while the course examined is still the current
  // one.
  MatieresDuCoursCourant(matieres);
  // Two subjects and three classes give up to six checks. A course without subjects or without
  // classes has no pair to fail and gives false.
  for (uint32_t matiere : matieres)
    for (uint32_t classe : classes)
      if (!ClasseConformePourMatiere(base, classe, matiere, courant.ModaliteDElection, depuisGEP)) return true;
  return false;
}

uint32_t PremiereRelationMatiereMEFGEPDEtablissement(uint32_t AEtablissement) {
  TXiRelationMatiereMEFGEP& relations = *Base().FRelationMatiereMEFGEP;
  for (uint32_t numero : relations.NumerosArticles())
    if (MatiereGEPDeLEtablissement(relations.Get(numero).NumeroMatiere, AEtablissement)) return numero;
  return 0;
}

// --- teacher–GEP teacher links ---------------------------------------------------------------------------

bool ChercherRelationDeProfesseurGEP(uint32_t AProfesseurGEP) {
  TXiRelationProfesseurProfesseurGEP& liens = *Base().FRelationProfesseurProfesseurGEP;
  // The current article is reset before the search. When no link is found the caller therefore
  // reads a blank article and not the previous one, whereas other searches here leave the current
  // article in place.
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
  // A teacher may be linked to GEP teachers of several establishments. With links to 21 in
  // establishment 1 and 34 in establishment 2, asking for establishment 2 passes over 21 and
  // returns 34. Links to missing articles are skipped, and 0 means none fits.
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
  // More than a question: on success the link is also made current. When there is no GEP teacher
  // in the establishment, the current link is not touched.
  return gep != 0 && ChercherRelationProfesseurProfesseurGEP(AProfesseur, gep);
}

uint32_t ProfesseurDeProfesseurGEP(uint32_t AProfesseurGEP) {
  TBaseXiZYV& base = Base();
  TXiRelationProfesseurProfesseurGEP& liens = *base.FRelationProfesseurProfesseurGEP;
  // The loop returns on its first turn and so gives the teacher of the first link, whatever the
  // number of links.
  for (uint32_t numero : liens.NumerosArticlesDeProfesseurGEPNumero(AProfesseurGEP))
    return liens.Get(numero).NumeroProfesseur;
  // Without a link the answer is the table's empty article number, not a literal 0; callers should
  // compare with that number.
  return base.FProfesseur->NumeroArticleVide();
}

bool ParcourirRelationsDeProfesseurGEP(uint32_t AProfesseurGEP, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TXiRelationProfesseurProfesseurGEP& liens = *Base().FRelationProfesseurProfesseurGEP;
  return Parcourir(
      liens, liens.NumerosArticlesDeProfesseurGEPNumero(AProfesseurGEP), {}, [](uint32_t) {}, ARoutine, ADonnees);
}

bool ParcourirProfesseursGEPDuProfesseur(uint32_t AProfesseur, const TRoutineModeleGEP& ARoutine, void* ADonnees) {
  TBaseXiZYV& base = Base();
  TXiRelationProfesseurProfesseurGEP& liens = *base.FRelationProfesseurProfesseurGEP;
  // Entered by the teacher, with the GEP teacher as companion; a teacher linked in several
  // establishments has each of them visited unless the routine stops the walk.
  return Parcourir(
      liens, liens.NumerosArticlesDeProfesseurNumero(AProfesseur), {base.FProfesseurGEP},
      [&](uint32_t) { base.FProfesseurGEP->AccederParNumero(liens.ArticleCourant().NumeroProfesseurGEP); }, ARoutine,
      ADonnees);
}

uint32_t NombreRelationsProfesseurProfesseurGEP() { return Base().FRelationProfesseurProfesseurGEP->NombreArticles(); }

bool AutreProfesseurLieAuProfesseurGEP(const std::string& AIndividu, uint32_t AEtablissement, uint32_t AProfesseur) {
  TBaseXiZYV& base = Base();
  TXiRelationProfesseurProfesseurGEP& liens = *base.FRelationProfesseurProfesseurGEP;
  TXiProfesseurGEP& professeursGEP = *base.FProfesseurGEP;
  // Decides whether the establishment has a say below. With a single one, or when the
  // establishment table is absent, `AEtablissement` is ignored.
  const bool plusieurs = base.FEtablissementBase && base.FEtablissementBase->NombreArticles() > 1;
  for (uint32_t numero : liens.NumerosArticles()) {
    const TypeRelationProfesseurProfesseurGEP& lien = liens.Get(numero);
    // The link is recognised by the individual's number it stores, without regard to the case of
    // ASCII letters, and not by the number of the GEP teacher.
    if (!EgauxSansCasseAscii(lien.NumeroIndividuGEP.VersChaine(), AIndividu)) continue;
    const bool autre = lien.NumeroProfesseur != AProfesseur;
    const uint32_t gep = lien.NumeroProfesseurGEP;
    // When the establishment cannot or need not be compared, the first link of that individual
    // settles the answer, true or false, and later links are not read.
    if (!plusieurs || gep == 0 || !professeursGEP.Existe(gep)) return autre;
    // With several establishments the search goes on until it finds another teacher in the right
    // one. Say the individual is linked to teacher 5 in establishment 1 and to teacher 8 in
    // establishment 2: asked for teacher 5 and establishment 2, the first link is passed over and
    // the second gives true.
    if (professeursGEP.Get(gep).NumeroEtablissementBase == AEtablissement && autre) return true;
  }
  return false;
}

// --- other look-ups ---------------------------------------------------------------------------------------

bool ChercherAlternanceGEPParCode(const std::string& ACode) {
  TXiAlternanceGEP& alternances = *Base().FAlternanceGEP;
  const TypeChaineCourte3 code(ACode);
  const uint32_t numero = alternances.NumeroArticleDeCode(code);
  // The text is checked byte for byte before the article is made current, so a code differing in
  // case is refused and the current alternation stays.
  return numero != 0 && alternances.Get(numero).Code.VersChaine() == code.VersChaine() &&
         alternances.AccederParNumero(numero);
}

bool ChercherMEFStat4GEPParCode(const std::string& ACode) {
  TXiMEFStat4GEP& codes = *Base().FMEFStat4GEP;
  // Here the index alone decides, with no second comparison of the text.
  return Acceder(codes, codes.NumeroArticleDeMEFsStat4GEPParCode(TypeChaineCourte4(ACode)));
}

std::string StrCodeMEFStat4GEPCourant() { return Base().FMEFStat4GEP->ArticleCourant().Code.VersChaine(); }

bool ChercherResponsablesEleveGEP(uint32_t ANumeroFamille) {
  TXiResponsablesEleveGEP& responsables = *Base().FResponsablesEleveGEP;
  // A family number without an article gives false and leaves the current record of responsible
  // persons unchanged.
  return Acceder(responsables, responsables.NumeroArticleDEREGEPNumero(ANumeroFamille));
}

}  // namespace nv
