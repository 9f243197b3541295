// The readers of the GEP structure files.
#include "exchange/gep/lecteurs_structure_gep.h"

#include <cmath>
#include <string>

#include "core/chaine_courte.h"
#include "core/horloge.h"
#include "core/journaux_evenements.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/outil_duree.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_etablissement.h"
#include "model/params/service_drv_etablissement.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_genre_etablissement.h"
#include "model/shared/service_drv_nomenclatures_contact.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services.h"
#include "storage/shared/net_table_drv_geographie.h"

namespace nv {
namespace {
namespace lecteurs_structure_gep_detail {

using O = TypeOptionOperationTableau;
using V = TypeVersionImportGEP;

// Drops the fraction, so 12.9 gives 12 and 0.5 gives 0. The bounds are tested before the cast
// because converting an out-of-range double to uint32_t is undefined. A negative number, NaN, or
// 4294967295 and above gives 0, which callers read as no value.
uint32_t Tronque(double AValeur) { return AValeur > 0 && AValeur < 4294967295.0 ? static_cast<uint32_t>(AValeur) : 0; }
// The first of the fields whose truncated value is not 0; 0 when all are.
uint32_t PremierNonNul(TFichierDBase& F, std::initializer_list<std::string_view> AChamps) {
  // The order of the names is their priority, and the walk stops at the first usable one. With
  // {"GROEFCO", "GROEFDC", "GROEFPR"} holding 0, 0.4 and 27, the second truncates to 0 and the
  // result is 27.
  for (std::string_view champ : AChamps)
    if (const uint32_t v = Tronque(NombreDBase(F, champ))) return v;
  return 0;
}
// The comparison rests on the order of the enumerators: a version declared after GEP8 counts as
// recent. Moving a value in that enumeration changes which fields are read below.
bool EstAncienne(V AVersion) { return AVersion <= V::GEP8; }
// For these three versions X_MEF is read without MEFCOD and MEFLCF_RAT, and X_ALT without ALTCOF.
bool SansMatriculeMEF(V AVersion) { return AVersion == V::GEP8NGM || AVersion == V::GEP9 || AVersion == V::GEP13; }
// One of the three bits is enough. The answer picks between the F_ and the X_ name of a link file,
// and so decides which file must be present before old links are deleted.
bool EstTraitementEleves(uint16_t AModes) {
  return (AModes & (ModeGEPImporterEleves | ModeGEPMiseAJourEleves | ModeGEPSynchroEleves)) != 0;
}
// In this mode headcounts come from a single field, such as GROEFF or DIVEFF, instead of a choice
// among three. ANFF and the abbreviation of a teacher are read in this mode alone.
bool EnPROSEC(const TContexteLecteurGEP& C) { return C.Lecture.ModeImportGEP == TypeModeImportExport::ImportPROSEC; }

TBaseXiZYV& Base() { return BaseXiZYVCourante(); }
// Asked again at each call rather than cached, so a reader works with the establishment that is
// current when its record is converted.
uint32_t Etablissement() { return NumeroEtablissementCourant(Base()); }

// Scans the whole table for the articles whose given field equals ADe. The numbers are copied out
// first, so a caller can delete those articles without disturbing the walk that found them. An
// absent table gives an empty list.
template <class T>
TCardinalDynArray Articles(T* ATable, uint32_t ADe, uint32_t T::TypeArticle::*AChamp) {
  TCardinalDynArray numeros;
  if (!ATable) return numeros;
  for (uint32_t n : ATable->NumerosArticles())
    if (ATable->Get(n).*AChamp == ADe) numeros.push_back(n);
  return numeros;
}

// Finds the teacher by NUMIND within the current establishment. The key goes through the same
// TypeChaineCourte10 as in ConvertirX_IND, so that it is compared in the form in which it was
// stored. An absent table gives 0, which callers take as no teacher.
uint32_t ProfesseurGEPDIndividu(const std::string& AIndividu) {
  TXiProfesseurGEP* professeurs = Base().FProfesseurGEP;
  return professeurs
             ? professeurs->NumeroArticleDEtablissementEtNumeroIndividu(Etablissement(), TypeChaineCourte10(AIndividu))
             : 0;
}
// A MEF is identified by the pair MEFLCF and MEFLCM, not by either one alone. Both go through the
// string types ConvertirX_MEF stores them in. 0 stands for no MEF.
uint32_t MEFGEPDeCodes(const std::string& ACode, const std::string& ACode2) {
  TXiMEFGEP* mefs = Base().FMEFGEP;
  return mefs ? mefs->NumeroArticleDeMEFsGEPParCodeEtCode2(TypeChaineCourte6(ACode), TypeChaineCourte5(ACode2)) : 0;
}
// Turns hours into a count of places, at the rate given by the base's RangBase. A zero or negative
// count becomes 0, since a plain cast of a negative number would give a huge unsigned duration.
uint32_t Places(double AHeures) {
  const int32_t places = TOutilDuree::HeuresEnDoubleNombrePlaces(Base().RangBase(), AHeures);
  return places > 0 ? static_cast<uint32_t>(places) : 0;
}

// Without an event journal the message is dropped silently, and the import goes on.
void Journaliser(const std::string& ATitre, const std::string& ADetail) {
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement("GEP", PrioriteInformations, ATitre, ADetail, 1);
}

// The GEP modality of that code, created with CoEns false when there is none; 0 when refused.
uint32_t ModaliteGEPOuCreee(const std::string& ACode) {
  TBaseXiZYV& base = Base();
  // A successful search leaves the found article current in its table, so its number is read from
  // there at once, before another search can move it. The readers below depend on this same
  // convention.
  if (ChercherModaliteGEPParCode(ACode)) return base.FModaliteGEP->NumArticleCourant();
  TypeModaliteGEP modalite;
  base.FModaliteGEP->InitialiserArticle(modalite);
  modalite.Code = TypeChaineCourte2(ACode);
  modalite.CoEns = false;
  return AppelGardeCreation<IServiceModaliteGEP>(
      base, *base.FModaliteGEP, [&](IServiceModaliteGEP& S, uint32_t& ACree) { S.CreerSurModele(modalite, ACree); });
}

// The service a record of F_MEN names: by its code, else by the keys X_MEN gives it; 0 when none.
uint32_t ServiceDeDiscipline(TContexteLecteurGEP& C, TFichierDBase& F, uint32_t AMatiere) {
  // ConvertirF_MEN uses this to reach a service that ConvertirX_MEN created. The keys below must
  // therefore be derived from the same fields in the same way there and here, or the search misses
  // the service.
  TBaseXiZYV& base = Base();
  const uint32_t etablissement = Etablissement();
  // MENNUM names the service directly, so it is tried first. When it succeeds, the other fields
  // are not read and no modality is created.
  if (ChercherServiceGEPParEtablissement(etablissement, ChaineDBase(F, "MENNUM")))
    return base.FServiceGEP->NumArticleCourant();
  const TypeModaliteDElection election = ModaliteDElectionGEP(ChaineDBase(F, "PRGELE"), C.Lecture.VersionImportGEP);
  const std::string code(TypeChaineCourte2(ChaineDBase(F, "MOCOCO")));
  // A code the base does not know creates a modality here, and it stays even if no service is
  // found afterwards. An empty code gives 0, the same value ConvertirX_MEN leaves in the service.
  const uint32_t modalite = code.empty() ? 0 : ModaliteGEPOuCreee(code);
  const uint32_t professeur = ProfesseurGEPDIndividu(ChaineDBase(F, "NUMIND"));
  // These starting values describe a service without a group or division. They are kept when
  // ELSTTY is empty or starts with a blank.
  bool groupe = false;
  uint32_t numero = 0;
  const std::string genre = ChaineDBase(F, "ELSTTY");
  // A first letter G means that ELSTCO names a group, and another non-blank letter means a
  // division. If the name is not found, numero stays 0 and the search below runs with 0.
  if (!genre.empty() && genre.front() != ' ') {
    const std::string nom = ChaineDBase(F, "ELSTCO");
    groupe = genre.front() == 'G';
    if (groupe ? AccederGroupeGEPParNomSouple(nom) : AccederDivisionGEPParNomSouple(nom))
      numero = groupe ? base.FGroupeGEP->NumArticleCourant() : base.FDivisionGEP->NumArticleCourant();
  }
  // All seven values take part in the match. Since a group and a division may carry the same
  // number, the flag groupe has to go along with numero.
  return ChercherServiceGEP(etablissement, professeur, groupe, numero, AMatiere, modalite, election)
             ? base.FServiceGEP->NumArticleCourant()
             : 0;
}

}  // namespace lecteurs_structure_gep_detail
}  // namespace

namespace lsg = lecteurs_structure_gep_detail;

// Shared by the readers of X_PRG, F_PRG, X_MEN and F_MEN. The result is part of the key of MEF
// links and of services, so a changed mapping would keep the F_ readers from finding what the X_
// readers stored.
TypeModaliteDElection ModaliteDElectionGEP(const std::string& APRGELE, TypeVersionImportGEP AVersion) {
  using M = TypeModaliteDElection;
  // The letter is interpreted for GEP9 and GEP13 alone. For another version the field is ignored,
  // whatever it contains.
  if (AVersion != TypeVersionImportGEP::GEP9 && AVersion != TypeVersionImportGEP::GEP13) return M::SansModalite;
  // Only the first character counts, and it must be a capital. An empty string is replaced by a
  // blank, which avoids reading the front of an empty string and falls into the default case.
  switch (APRGELE.empty() ? ' ' : APRGELE.front()) {
    case 'S': return M::Sans;
    case 'O': return M::Obligatoire;
    case 'F': return M::Facultative;
    case 'N': return M::Normale;
    case 'X': return M::Extra;
    default: return M::SansModalite;
  }
}

// Updates the matiere when its code is known in the establishment, and creates it otherwise. The
// later readers find matieres by this code, so X_TMT has to be converted before the files that
// link to them.
bool ConvertirX_TMT(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  const uint32_t etablissement = lsg::Etablissement();
  TypeMatiereGEP matiere;
  base.FMatiereGEP->InitialiserArticle(matiere);
  const bool ancienne = lsg::EstAncienne(C.Lecture.VersionImportGEP);
  // Recent versions give no MATICO here, so the matricule is numbered from the count: with 41
  // matieres in the base the next one gets "42". The count is taken anew for each record, after
  // the previous creation.
  matiere.Matricule = TypeChaineCourte6(ancienne ? ChaineDBase(F, "MATICO") : std::to_string(NombreMatieresGEP() + 1));
  matiere.Code = TypeChaineCourte6(RogneDBase(ChaineDBase(F, "MATIMN")));
  matiere.Libelle = TypeChaineCourte25(RogneDBase(ChaineDBase(F, "MATILC")));
  matiere.LibelleLong = TypeChaineCourte40(ChaineDBase(F, "MATILL"));
  matiere.NumeroEtablissementBase = etablissement;
  const std::string code(matiere.Code);
  // The search uses the code as it came out of TypeChaineCourte6, the form in which it would be
  // stored, so a record read twice finds its own matiere.
  if (ChercherMatiereGEPParEtablissementEtCode(etablissement, code)) {
    const uint32_t n = base.FMatiereGEP->NumArticleCourant();
    // Only a matricule read from the file replaces the stored one. The number made from the count
    // serves for creation alone; writing it here would renumber a known matiere at each import.
    if (ancienne)
      AppelGarde<IServiceMatiereGEP>(
          base, [&](IServiceMatiereGEP& S) { S.ModifierMatricule(n, std::string(matiere.Matricule)); });
    AppelGarde<IServiceMatiereGEP>(base,
                                   [&](IServiceMatiereGEP& S) { S.ModifierLibelle(n, std::string(matiere.Libelle)); });
    AppelGarde<IServiceMatiereGEP>(
        base, [&](IServiceMatiereGEP& S) { S.ModifierLibelleLong(n, std::string(matiere.LibelleLong)); });
    return false;
  }
  // The code is new but the matricule is already held in this establishment: the record is left
  // out, so that two matieres do not share a matricule.
  if (ChercherMatiereGEPParEtablissementEtMatricule(etablissement, std::string(matiere.Matricule))) return false;
  AppelGardeCreation<IServiceMatiereGEP>(
      base, *base.FMatiereGEP, [&](IServiceMatiereGEP& S, uint32_t& ACree) { S.CreerSurModele(matiere, ACree); });
  return false;
}

// Completes matieres that already exist with their ETP flag. A record whose matiere is unknown is
// passed over, and nothing is created.
bool ConvertirF_TMT(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  const uint32_t etablissement = lsg::Etablissement();
  // For an old version MATICO is tried first and the code comes second. For the others the &&
  // stops before MATICO is read, because their matricules were not taken from the file.
  bool trouvee = lsg::EstAncienne(C.Lecture.VersionImportGEP) &&
                 ChercherMatiereGEPParEtablissementEtMatricule(etablissement, ChaineDBase(F, "MATICO"));
  if (!trouvee) trouvee = ChercherMatiereGEPParEtablissementEtCode(etablissement, ChaineDBase(F, "MATIMN"));
  if (!trouvee) return false;
  const uint32_t n = base.FMatiereGEP->NumArticleCourant();
  std::string etp = ChaineDBase(F, "MATETP");
  // The field must be exactly one letter O, in either case. Anything else, an empty field
  // included, writes false and does not leave the old value in place.
  const bool oui = etp == "O" || etp == "o";
  AppelGarde<IServiceMatiereGEP>(base, [&](IServiceMatiereGEP& S) { S.ModifierETP(n, oui); });
  return false;
}

// Creates the alternances the base lacks. One whose code is already known keeps its stored values,
// and the labels of the record are then ignored.
bool ConvertirX_ALT(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  // The braces clear the whole model, so CodeOfficiel is empty rather than undefined for the
  // versions that skip ALTCOF below.
  TypeAlternanceGEP alternance{};
  alternance.Code = TypeChaineCourte3(ChaineDBase(F, "ALTCOD"));
  alternance.Numerateur = lsg::Tronque(NombreDBase(F, "ALTNUM"));
  if (!lsg::SansMatriculeMEF(C.Lecture.VersionImportGEP))
    alternance.CodeOfficiel = TypeChaineCourte1(ChaineDBase(F, "ALTCOF"));
  alternance.LibelleCourt = TypeChaineCourte10(ChaineDBase(F, "ALTLIC"));
  alternance.LibelleLong = TypeChaineCourte40(ChaineDBase(F, "ALTLIL"));
  if (ChercherAlternanceGEPParCode(std::string(alternance.Code))) return false;
  AppelGardeCreation<IServiceAlternanceGEP>(base, *base.FAlternanceGEP, [&](IServiceAlternanceGEP& S, uint32_t& ACree) {
    S.CreerSurModele(alternance, ACree);
  });
  return false;
}

// Creates the modality by its code alone. Unlike ModaliteGEPOuCreee it sends no CoEns, so that
// value is left to the service. A modality created earlier by that helper is found here and kept
// as it is.
bool ConvertirX_TMC(TContexteLecteurGEP&, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  const std::string code(TypeChaineCourte2(ChaineDBase(F, "MOCOCO")));
  if (ChercherModaliteGEPParCode(code)) return false;
  AppelGardeCreation<IServiceModaliteGEP>(base, *base.FModaliteGEP,
                                          [&](IServiceModaliteGEP& S, uint32_t& ACree) { S.Creer(code, ACree); });
  return false;
}

// Builds a teacher from each record and asks for its creation without searching first.
// NumeroIndividu is what ProfesseurGEPDIndividu looks up later, so the readers of divisions and
// services find no teacher until this one has run.
bool ConvertirX_IND(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  TypeProfesseurGEP professeur;
  base.FProfesseurGEP->InitialiserArticle(professeur);
  professeur.NumeroEtablissementBase = lsg::Etablissement();
  professeur.NumeroIndividu = TypeChaineCourte10(ChaineDBase(F, "NUMIND"));
  professeur.Nom = TypeChaineCourte30(RogneDBase(ChaineDBase(F, "AINOMU")));
  professeur.Prenom = TypeChaineCourte16(RogneDBase(ChaineDBase(F, "AIPREN")));
  if (lsg::EnPROSEC(C)) professeur.Abreviation = TypeChaineCourte5(ChaineDBase(F, "AIABRE"));
  const std::string civilite = ChaineDBase(F, "AICIVI");
  // The second letter of the title decides: "MLLE" gives 3, "MME" gives 2, and another one such as
  // "M." gives 1. The size test comes first because a title of fewer than two characters has no
  // second letter; it gives 0.
  professeur.Sexe = civilite.size() < 2 ? 0 : civilite[1] == 'L' ? 3 : civilite[1] == 'M' ? 2 : 1;
  AppelGardeCreation<IServiceProfesseurGEP>(base, *base.FProfesseurGEP, [&](IServiceProfesseurGEP& S, uint32_t& ACree) {
    S.CreerSurModele(professeur, ACree);
  });
  return false;
}

// Tries to create the group, and falls back to updating the one of that name when creation gives
// no number. An existing group also loses the links that other files of the same import will bring
// again.
bool ConvertirX_GRO(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  const uint32_t etablissement = lsg::Etablissement();
  TypeGroupeGEP groupe;
  base.FGroupeGEP->InitialiserArticle(groupe);
  groupe.NumeroEtablissementBase = etablissement;
  groupe.Nom = TypeChaineCourte16(RogneDBase(ChaineDBase(F, "GROCOD")));
  if (lsg::EnPROSEC(C)) {
    groupe.Effectif = lsg::Tronque(NombreDBase(F, "GROEFF"));
    groupe.ANFF = TypeChaineCourte4(ChaineDBase(F, "GROANFF"));
  } else {
    // The first non-zero of the three headcounts is taken, in this order. Fields holding 0, 0 and
    // 18 give 18.
    groupe.Effectif = lsg::PremierNonNul(F, {"GROEFCO", "GROEFDC", "GROEFPR"});
  }
  // Creation comes first and acts as the test of existence. A new group has no old links, so there
  // is nothing more to do for it.
  if (AppelGardeCreation<IServiceGroupeGEP>(
          base, *base.FGroupeGEP, [&](IServiceGroupeGEP& S, uint32_t& ACree) { S.CreerSurModele(groupe, ACree); }))
    return false;
  // Creation may have been refused for a reason other than a known name. If no group carries the
  // name, there is nothing to update.
  if (!ChercherGroupeGEPParNom(etablissement, std::string(groupe.Nom))) return false;
  const uint32_t n = base.FGroupeGEP->NumArticleCourant();
  AppelGarde<IServiceGroupeGEP>(base, [&](IServiceGroupeGEP& S) { S.ModifierEffectif(n, groupe.Effectif); });
  AppelGarde<IServiceGroupeGEP>(base, [&](IServiceGroupeGEP& S) { S.ModifierANFF(n, std::string(groupe.ANFF)); });
  // The files that link the group again are there: its old links go.
  if (C.Lecture.FichierTrouve("F_EAG.DBF")) {
    // The list is complete before the call, which uses it both as the articles concerned and as
    // the ones to delete.
    const TCardinalDynArray liens =
        lsg::Articles(base.FRelationGroupeEleveGEP, n, &TypeRelationGroupeEleveGEP::NumeroGroupeGEP);
    AppelGardeTableau<IServiceRelationGroupeEleveGEP>(base, liens, [&](IServiceRelationGroupeEleveGEP& S) {
      return S.SupprimerTableau(liens, lsg::O::OOT_ContinuerSiErreur);
    });
  }
  // The name follows the kind of import: F_GPD when pupils are handled, X_GPD otherwise. Without
  // that file the old links stay, since nothing would rebuild them.
  if (C.Lecture.FichierTrouve(lsg::EstTraitementEleves(C.Lecture.ModesTraitementGEP) ? "F_GPD.DBF" : "X_GPD.DBF")) {
    TCardinalDynArray liens;
    // NumeroGroupe holds a group or a division according to the genre of the link, as
    // ConvertirX_DIV shows. Group 7 and division 7 both match here, so without the test on the
    // genre, updating a group would cut a division from its class parts.
    for (uint32_t r : lsg::Articles(base.FRelationGroupeDivisionGEP, n, &TypeRelationGroupeDivisionGEP::NumeroGroupe))
      if (base.FRelationGroupeDivisionGEP->Get(r).GenreRelationRessourceGEP ==
          TypeGenreRelationRessourceGEP::tgr_GroupeComposante)
        liens.push_back(r);
    // Deletion continues past a link that fails, so one refusal does not keep the others in place.
    AppelGardeTableau<IServiceRelationGroupeDivisionGEP>(base, liens, [&](IServiceRelationGroupeDivisionGEP& S) {
      return S.SupprimerTableau(liens, lsg::O::OOT_ContinuerSiErreur);
    });
  }
  return false;
}

// Works like ConvertirX_GRO: create, else update the division of that name and clear what the link
// files will rebuild. Here the class parts are deleted as well as the links to MEFs.
bool ConvertirX_DIV(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  const uint32_t etablissement = lsg::Etablissement();
  TypeDivisionGEP division;
  base.FDivisionGEP->InitialiserArticle(division);
  division.NumeroEtablissementBase = etablissement;
  division.Nom = TypeChaineCourte16(RogneDBase(ChaineDBase(F, "DIVCOD")));
  division.Effectif = lsg::PremierNonNul(F, {"DIVEFCO", "DIVEFDC", "DIVEFPR"});
  if (lsg::EnPROSEC(C)) division.ANFF = TypeChaineCourte4(ChaineDBase(F, "DIVANFF"));
  // The teacher is looked up in what X_IND has already brought. If that person is not known yet,
  // the division is stored with 0 as its main teacher.
  if (lsg::EstAncienne(C.Lecture.VersionImportGEP))
    division.NumeroProfPrincipal = lsg::ProfesseurGEPDIndividu(ChaineDBase(F, "NUMIND"));
  if (AppelGardeCreation<IServiceDivisionGEP>(base, *base.FDivisionGEP, [&](IServiceDivisionGEP& S, uint32_t& ACree) {
        S.CreerSurModele(division, ACree);
      }))
    return false;
  // Whole divisions and class parts live in the same table. The false asks for a whole division,
  // so a part that happens to bear the same name is not updated in its place.
  const uint32_t n =
      base.FDivisionGEP->NumeroArticleDeEtablissementBaseNomEtPartie(etablissement, std::string(division.Nom), false);
  if (!n) return false;
  AppelGarde<IServiceDivisionGEP>(base, [&](IServiceDivisionGEP& S) { S.ModifierEffectif(n, division.Effectif); });
  AppelGarde<IServiceDivisionGEP>(base, [&](IServiceDivisionGEP& S) { S.ModifierANFF(n, std::string(division.ANFF)); });
  AppelGarde<IServiceDivisionGEP>(
      base, [&](IServiceDivisionGEP& S) { S.ModifierProfesseurGEP(n, division.NumeroProfPrincipal); });
  const bool eleves = lsg::EstTraitementEleves(C.Lecture.ModesTraitementGEP);
  // Links between the division and its MEFs go only if the file that describes them was found. The
  // name tested follows the same choice between pupils and structure as for groups.
  if (C.Lecture.FichierTrouve(eleves ? "F_DAF.DBF" : "X_DAF.DBF")) {
    const TCardinalDynArray liens =
        lsg::Articles(base.FRelationDivisionMEFGEP, n, &TypeRelationDivisionMEFGEP::NumeroDivision);
    AppelGardeTableau<IServiceRelationDivisionMEFGEP>(base, liens, [&](IServiceRelationDivisionMEFGEP& S) {
      return S.SupprimerTableau(liens, lsg::O::OOT_ContinuerSiErreur);
    });
  }
  if (C.Lecture.FichierTrouve(eleves ? "F_GPD.DBF" : "X_GPD.DBF")) {
    // The division's class parts, those its links of genre class part name, all taken before the first
    // deletion takes links with it.
    TCardinalDynArray parties;
    // For a link of genre class part, NumeroGroupe holds the division and NumeroDivision the part.
    // Searching NumeroGroupe for a division's number is therefore intended, and the test on the
    // genre sets aside the links of a group with the same number.
    for (uint32_t r : lsg::Articles(base.FRelationGroupeDivisionGEP, n, &TypeRelationGroupeDivisionGEP::NumeroGroupe)) {
      const TypeRelationGroupeDivisionGEP lien = base.FRelationGroupeDivisionGEP->Get(r);
      if (lien.GenreRelationRessourceGEP == TypeGenreRelationRessourceGEP::tgr_ClassePartie)
        parties.push_back(lien.NumeroDivision);
    }
    // The parts themselves are deleted, not just their links. ConvertirX_GPD creates them again
    // from the names of division and group, so parts of a pairing that is no longer in the file do
    // not linger.
    for (uint32_t partie : parties)
      AppelGarde<IServiceDivisionGEP>(base, [&](IServiceDivisionGEP& S) { S.Supprimer(partie); });
  }
  return false;
}

// Turns one pairing of group and division into three articles: a class part, a link from the
// division to it, and a link from the group to it. The group thus reaches the division through the
// part and not directly.
bool ConvertirX_GPD(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  const uint32_t etablissement = lsg::Etablissement();
  const uint32_t effectif = lsg::EnPROSEC(C) ? lsg::Tronque(NombreDBase(F, "DIVEFF"))
                                             : lsg::PremierNonNul(F, {"GPDEFCO", "GPDEFDC", "GPDEFPR"});
  const std::string nomGroupe = ChaineDBase(F, "GROCOD");
  const std::string nomDivision = ChaineDBase(F, "DIVCOD");
  // A link naming no GEP division would give a class part of no division: it is left out, and said.
  if (!AccederDivisionGEPParNomSouple(nomDivision)) {
    lsg::Journaliser("Lien groupe/classe GEP ignoré",
                     "La division \"" + nomDivision + "\" du groupe \"" + nomGroupe + "\" n'existe pas.");
    return false;
  }
  // The number is kept now because creating the part below works on the same table and may change
  // its current article.
  const uint32_t division = base.FDivisionGEP->NumArticleCourant();
  uint32_t groupe = 0;
  // An unknown group, unlike an unknown division, is created on the spot from its name. It has no
  // headcount from this record.
  if (AccederGroupeGEPParNomSouple(nomGroupe))
    groupe = base.FGroupeGEP->NumArticleCourant();
  else
    groupe = AppelGardeCreation<IServiceGroupeGEP>(base, *base.FGroupeGEP, [&](IServiceGroupeGEP& S, uint32_t& ACree) {
      S.Creer(etablissement, nomGroupe, ACree);
    });
  // The part starts as a copy of its division, so it inherits the establishment and the other
  // values not set below. Ident goes back to 0 because the copy is to become a new article, and
  // Partie tells it from the whole division.
  TypeDivisionGEP partie = base.FDivisionGEP->Get(division);
  partie.Ident = 0;
  partie.Partie = true;
  // The name joins both sides to tell the parts of one division apart: division "3A" with group
  // "LATIN" gives "3A LATIN". It is then held in a TypeChaineCourte16, and that stored form is the
  // one searched below.
  partie.Nom = TypeChaineCourte16(std::string(partie.Nom) + " " + nomGroupe);
  partie.Effectif = effectif;
  uint32_t numeroPartie = AppelGardeCreation<IServiceDivisionGEP>(
      base, *base.FDivisionGEP, [&](IServiceDivisionGEP& S, uint32_t& ACree) { S.CreerSurModele(partie, ACree); });
  // When creation gives no number, a part of that name may already exist. It is searched with
  // true, for class parts only, and the links are then made to it.
  if (!numeroPartie)
    numeroPartie =
        base.FDivisionGEP->NumeroArticleDeEtablissementBaseNomEtPartie(etablissement, std::string(partie.Nom), true);
  using G = TypeGenreRelationRessourceGEP;
  // The same Creer serves both links, and the genre tells how its numbers are read. This first one
  // ties the division to its part and passes 0 for the group.
  AppelGardeCreation<IServiceRelationGroupeDivisionGEP>(
      base, *base.FRelationGroupeDivisionGEP, [&](IServiceRelationGroupeDivisionGEP& S, uint32_t& ACree) {
        S.Creer(G::tgr_ClassePartie, 0, division, numeroPartie, ACree);
      });
  // The second link makes the part a component of the group and passes 0 for the division. Both
  // links must name the same part, or the group would have no path back to its division.
  AppelGardeCreation<IServiceRelationGroupeDivisionGEP>(
      base, *base.FRelationGroupeDivisionGEP, [&](IServiceRelationGroupeDivisionGEP& S, uint32_t& ACree) {
        S.Creer(G::tgr_GroupeComposante, groupe, 0, numeroPartie, ACree);
      });
  return false;
}

// Creates the MEFStat4 codes the base lacks. ConvertirX_MEF looks them up by the same
// four-character type and does not create them, so they have to be there before it runs.
bool ConvertirX_TIH(TContexteLecteurGEP&, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  const std::string code(TypeChaineCourte4(ChaineDBase(F, "MEFST4")));
  if (ChercherMEFStat4GEPParCode(code)) return false;
  AppelGardeCreation<IServiceMEFStat4GEP>(base, *base.FMEFStat4GEP,
                                          [&](IServiceMEFStat4GEP& S, uint32_t& ACree) { S.Creer(code, ACree); });
  return false;
}

// Creates the MEF, or updates the one with the same pair of codes. The links to matieres of an
// existing MEF are cleared when the file that lists them is present.
bool ConvertirX_MEF(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  TypeMEFGEP mef;
  base.FMEFGEP->InitialiserArticle(mef);
  if (!lsg::SansMatriculeMEF(C.Lecture.VersionImportGEP)) {
    mef.Matricule = TypeChaineCourte11(RogneDBase(ChaineDBase(F, "MEFCOD")));
    mef.Libelle = TypeChaineCourte6(RogneDBase(ChaineDBase(F, "MEFLCF_RAT")));
  }
  mef.Code = TypeChaineCourte6(RogneDBase(ChaineDBase(F, "MEFLCF")));
  mef.Code2 = TypeChaineCourte5(RogneDBase(ChaineDBase(F, "MEFLCM")));
  mef.LibelleLong = TypeChaineCourte40(RogneDBase(ChaineDBase(F, "MEFLLF")));
  const bool eleves = lsg::EstTraitementEleves(C.Lecture.ModesTraitementGEP);
  // MEFSTAT4 is read only when the import does not handle pupils. An unknown code is not created
  // here.
  if (!eleves && base.FMEFStat4GEP)
    mef.NumeroMEFStat4 =
        base.FMEFStat4GEP->NumeroArticleDeMEFsStat4GEPParCode(TypeChaineCourte4(ChaineDBase(F, "MEFSTAT4")));
  // The search uses the codes already trimmed and fitted to their types, so it compares what would
  // be stored.
  const uint32_t n = lsg::MEFGEPDeCodes(std::string(mef.Code), std::string(mef.Code2));
  if (!n) {
    AppelGardeCreation<IServiceMEFGEP>(base, *base.FMEFGEP,
                                       [&](IServiceMEFGEP& S, uint32_t& ACree) { S.CreerSurModele(mef, ACree); });
    return false;
  }
  AppelGarde<IServiceMEFGEP>(base, [&](IServiceMEFGEP& S) { S.ModifierMatricule(n, std::string(mef.Matricule)); });
  AppelGarde<IServiceMEFGEP>(base, [&](IServiceMEFGEP& S) { S.ModifierLibelle(n, std::string(mef.Libelle)); });
  AppelGarde<IServiceMEFGEP>(base, [&](IServiceMEFGEP& S) { S.ModifierLibelleLong(n, std::string(mef.LibelleLong)); });
  AppelGarde<IServiceMEFGEP>(base, [&](IServiceMEFGEP& S) { S.ModifierNumeroMEFStat4(n, mef.NumeroMEFStat4); });
  // ConvertirX_PRG creates these links and does not look for existing ones first. They are removed
  // beforehand, so that links absent from the new file do not survive the import.
  if (C.Lecture.FichierTrouve(eleves ? "F_PRG.DBF" : "X_PRG.DBF")) {
    const TCardinalDynArray liens =
        lsg::Articles(base.FRelationMatiereMEFGEP, n, &TypeRelationMatiereMEFGEP::NumeroMEF);
    AppelGardeTableau<IServiceRelationMatiereMEFGEP>(base, liens, [&](IServiceRelationMatiereMEFGEP& S) {
      return S.SupprimerTableau(liens, lsg::O::OOT_ContinuerSiErreur);
    });
  }
  return false;
}

// Links a division to a MEF and adds the division's pupils to the headcount of the MEF. Both sides
// must exist already; a record naming an unknown one is left out without creating anything.
bool ConvertirX_DAF(TContexteLecteurGEP&, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  if (!AccederDivisionGEPParNomSouple(ChaineDBase(F, "DIVCOD"))) return false;
  const uint32_t division = base.FDivisionGEP->NumArticleCourant();
  const uint32_t mef = lsg::MEFGEPDeCodes(ChaineDBase(F, "MEFLCF"), ChaineDBase(F, "MEFLCM"));
  if (!mef) return false;
  // The pair is tested first, so several records for the same division and MEF give a single link.
  if (!base.FRelationDivisionMEFGEP->NumeroArticleDeDivisionGEPEtMEFGEP(division, mef))
    AppelGardeCreation<IServiceRelationDivisionMEFGEP>(
        base, *base.FRelationDivisionMEFGEP,
        [&](IServiceRelationDivisionMEFGEP& S, uint32_t& ACree) { S.Creer(division, mef, ACree); });
  // The order of priority differs from that of groups and divisions: the field ending in PR comes
  // first here, and last there.
  const uint32_t effectif = lsg::PremierNonNul(F, {"DAFEFPR", "DAFEFCO", "DAFEFDC"});
  if (effectif > 0) {
    // The headcount of a MEF is a sum built record by record. If it stands at 30 and this division
    // brings 28, 58 is written. It is read again from the table for each record, so the previous
    // addition is counted.
    const uint32_t total = base.FMEFGEP->Get(mef).Effectif + effectif;
    AppelGarde<IServiceMEFGEP>(base, [&](IServiceMEFGEP& S) { S.ModifierEffectif(mef, total); });
  }
  return false;
}

// Creates the link between a matiere and a MEF, with its modality of election. Both ends must
// exist. ConvertirF_PRG later finds the link by the same three values to add the durations.
bool ConvertirX_PRG(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  if (!ChercherMatiereGEPParEtablissementEtCode(lsg::Etablissement(), ChaineDBase(F, "MATIMN"))) return false;
  const uint32_t matiere = base.FMatiereGEP->NumArticleCourant();
  const uint32_t mef = lsg::MEFGEPDeCodes(ChaineDBase(F, "MEFLCF"), ChaineDBase(F, "MEFLCM"));
  if (!mef) return false;
  const TypeModaliteDElection modalite = ModaliteDElectionGEP(ChaineDBase(F, "PRGELE"), C.Lecture.VersionImportGEP);
  AppelGardeCreation<IServiceRelationMatiereMEFGEP>(
      base, *base.FRelationMatiereMEFGEP,
      [&](IServiceRelationMatiereMEFGEP& S, uint32_t& ACree) { S.Creer(matiere, mef, modalite, ACree); });
  return false;
}

// Creates the rooms the base lacks. The name is trimmed and fitted to its type before the search,
// so the name tested is the very name created.
bool ConvertirX_SAL(TContexteLecteurGEP&, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  const std::string nom(TypeChaineCourte15(RogneDBase(ChaineDBase(F, "SALCOD"))));
  if (base.FSalleGEP->NumeroArticleDeNom(TypeChaineCourte15(nom))) return false;
  AppelGardeCreation<IServiceSalleGEP>(base, *base.FSalleGEP,
                                       [&](IServiceSalleGEP& S, uint32_t& ACree) { S.Creer(nom, ACree); });
  return false;
}

// Builds a service from its matiere, teacher, modality and group or division, then creates it
// unless an equal one exists. Matieres, teachers, groups and divisions must have been read before,
// since this reader resolves them by name or code. An existing service is not updated.
bool ConvertirX_MEN(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  const uint32_t etablissement = lsg::Etablissement();
  if (!ChercherMatiereGEPParEtablissementEtCode(etablissement, ChaineDBase(F, "MATIMN"))) return false;
  TypeServiceGEP service{};
  service.NumeroEtablissement = etablissement;
  service.NumeroMatiere = base.FMatiereGEP->NumArticleCourant();
  service.Matricule = TypeChaineCourte5(ChaineDBase(F, "MENNUM"));
  // Called before the tests below, so the number in MENNUM is passed on even when the service is
  // then left out for want of a group or because it already exists.
  ActualiserNumeroServiceGEPAGenerer(std::string(service.Matricule), C.Actions);
  service.ModaliteDElection = ModaliteDElectionGEP(ChaineDBase(F, "PRGELE"), C.Lecture.VersionImportGEP);
  const std::string code(TypeChaineCourte2(ChaineDBase(F, "MOCOCO")));
  // Without a code NumeroModalite keeps the 0 given by the braces. An unknown code creates its
  // modality instead of rejecting the service.
  if (!code.empty()) service.NumeroModalite = lsg::ModaliteGEPOuCreee(code);
  service.NumeroProfesseur = lsg::ProfesseurGEPDIndividu(ChaineDBase(F, "NUMIND"));
  const bool ancienne = lsg::EstAncienne(C.Lecture.VersionImportGEP);
  if (ancienne) service.NumeroAgent = TypeChaineCourte10(ChaineDBase(F, "AINIGR"));
  // A division is assumed until ELSTTY says G. The genre is part of what identifies the service,
  // so it must agree with the table NumeroGroupe points into.
  service.GenreGroupe = TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
  const std::string genre = ChaineDBase(F, "ELSTTY");
  if (!genre.empty() && genre.front() != ' ') {
    const std::string nom = ChaineDBase(F, "ELSTCO");
    if (genre.front() == 'G') {
      service.GenreGroupe = TypeGenreGroupeServiceGEP::EstUnGroupeGEP;
      if (AccederGroupeGEPParNomSouple(nom)) service.NumeroGroupe = base.FGroupeGEP->NumArticleCourant();
    } else if (AccederDivisionGEPParNomSouple(nom)) {
      service.NumeroGroupe = base.FDivisionGEP->NumArticleCourant();
    }
  }
  // Reached with 0 when ELSTTY is blank or when the named group or division is unknown. A service
  // without either is not stored.
  if (!service.NumeroGroupe) return false;
  // Only positive hours are converted; otherwise the duration stays at the 0 set by the braces.
  // The same rule holds for the three fields that follow, the last two of which are read for old
  // versions alone.
  if (const double h = NombreDBase(F, "MENHEN"); h > 0) service.DureeEnseignementGroupe = lsg::Places(h);
  if (const double h = NombreDBase(F, "MENHAG"); h > 0) service.DureeEnseignee = lsg::Places(h);
  if (ancienne) {
    if (const double h = NombreDBase(F, "MENHCO"); h > 0) service.DureeCoursPlaces = lsg::Places(h);
    if (const double h = NombreDBase(F, "MENHPO"); h > 0) service.DureePonderee = lsg::Places(h);
  }
  const bool groupe = service.GenreGroupe == TypeGenreGroupeServiceGEP::EstUnGroupeGEP;
  // Two ways of being a duplicate: the same combination of keys, or the same MENNUM. Either one is
  // enough to leave the record out, which keeps both lookups in ServiceDeDiscipline from having to
  // choose between services.
  if (ChercherServiceGEP(etablissement, service.NumeroProfesseur, groupe, service.NumeroGroupe, service.NumeroMatiere,
                         service.NumeroModalite, service.ModaliteDElection) ||
      ChercherServiceGEPParEtablissement(etablissement, std::string(service.Matricule)))
    return false;
  AppelGardeCreation<IServiceServiceGEP>(
      base, *base.FServiceGEP, [&](IServiceServiceGEP& S, uint32_t& ACree) { S.CreerSurModele(service, ACree); });
  return false;
}

// Gives disciplines their label, and creates those that are missing unless ConvertirF_MEN has set
// its flag. The two readers can therefore run in either order, with a different outcome for
// disciplines no service uses.
bool ConvertirF_TDI(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  const std::string nom(TypeChaineCourte5(ChaineDBase(F, "DISCCO")));
  const std::string libelle = ChaineDBase(F, "DISCLC");
  if (const uint32_t n = base.FDisciplineGEP->NumeroArticleDeNom(TypeChaineCourte5(nom))) {
    AppelGarde<IServiceDisciplineGEP>(base, [&](IServiceDisciplineGEP& S) { S.ModifierLibelle(n, libelle); });
    return false;
  }
  // The flag says that ConvertirF_MEN has created a discipline from the services. From then on
  // this file completes known disciplines but adds none, so unused ones stay out of the base.
  if (C.Lecture.DisciplineCreeeDepuisF_MEN) return false;
  TypeDisciplineGEP discipline{};
  discipline.Nom = TypeChaineCourte5(nom);
  discipline.Libelle = TypeChaineCourte10(libelle);
  AppelGardeCreation<IServiceDisciplineGEP>(base, *base.FDisciplineGEP, [&](IServiceDisciplineGEP& S, uint32_t& ACree) {
    S.CreerSurModele(discipline, ACree);
  });
  return false;
}

// Reads the constants of the timetable: number of weeks, meal period and the list of sequences.
bool ConvertirX_CST(TContexteLecteurGEP&, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  // The constants table is filled from the main establishment alone, so a further establishment
  // does not add its own set.
  if (!EstEtablissementCourantPrincipal(base)) return false;
  TypeConstanteGEP constante{};
  constante.NombreSemainesAnnuelles = lsg::Tronque(NombreDBase(F, "CSTSEM"));
  constante.DebutSequenceRepas = EntierDBase(F, "CSTDEB");
  constante.DureeSequenceRepas = EntierDBase(F, "CSTDUR");
  // Field numbers start at 1 and have two digits, while the array starts at 0. For i = 3 the
  // fields are CSTS03 and CSTD03 and the slot is 2; for i = 10 no zero is added.
  for (size_t i = 1; i <= NombreSequencesEtDurees; ++i) {
    const std::string rang = (i < 10 ? "0" : "") + std::to_string(i);
    constante.SequenceEtDuree[i - 1].HeureDebut = EntierDBase(F, "CSTS" + rang);
    // The last sequence has a start but no duration field, so N starts go with N - 1 durations.
    // Its Duree keeps the 0 from the braces.
    if (i < NombreSequencesEtDurees)
      constante.SequenceEtDuree[i - 1].Duree = lsg::Tronque(NombreDBase(F, "CSTD" + rang));
  }
  AppelGardeCreation<IServiceConstanteGEP>(
      base, *base.FConstanteGEP, [&](IServiceConstanteGEP& S, uint32_t& ACree) { S.CreerSurModele(constante, ACree); });
  return false;
}

// Adds the durations to a link that ConvertirX_PRG has stored. It creates nothing: if the matiere,
// the MEF or the link with this exact modality is missing, the record is passed over.
bool ConvertirF_PRG(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  if (!ChercherMatiereGEPParEtablissementEtCode(lsg::Etablissement(), ChaineDBase(F, "MATIMN"))) return false;
  const uint32_t matiere = base.FMatiereGEP->NumArticleCourant();
  const uint32_t mef = lsg::MEFGEPDeCodes(ChaineDBase(F, "MEFLCF"), ChaineDBase(F, "MEFLCM"));
  if (!mef) return false;
  const TypeModaliteDElection modalite = ModaliteDElectionGEP(ChaineDBase(F, "PRGELE"), C.Lecture.VersionImportGEP);
  if (!ChercherRelationMatiereMEFGEP(matiere, mef, modalite)) return false;
  const uint32_t r = base.FRelationMatiereMEFGEP->NumArticleCourant();
  using S = IServiceRelationMatiereMEFGEP;
  // A positive PRGHU takes precedence, and the minimum and maximum are then not read. Without it,
  // each of the two bounds is written if it is positive, so one may be set without the other.
  if (const double h = NombreDBase(F, "PRGHU"); h > 0) {
    AppelGarde<S>(base, [&](S& AService) { AService.ModifierDureeService(r, lsg::Places(h)); });
  } else {
    if (const double mn = NombreDBase(F, "PRGHMN"); mn > 0)
      AppelGarde<S>(base, [&](S& AService) { AService.ModifierDureeMinimum(r, lsg::Places(mn)); });
    if (const double mx = NombreDBase(F, "PRGHMX"); mx > 0)
      AppelGarde<S>(base, [&](S& AService) { AService.ModifierDureeMaximum(r, lsg::Places(mx)); });
  }
  // Independent of the choice above: the split-group duration is written along with either form. A
  // zero leaves the stored value as it was.
  if (const double db = NombreDBase(F, "PRGDB"); db > 0)
    AppelGarde<S>(base, [&](S& AService) { AService.ModifierDureeDedoublee(r, lsg::Places(db)); });
  return false;
}

// Attaches a discipline to the service a record names, then to that service's teacher if the
// teacher has none. The service must already exist, so X_MEN has to be converted first.
bool ConvertirF_MEN(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  if (!ChercherMatiereGEPParEtablissementEtCode(lsg::Etablissement(), ChaineDBase(F, "MATIMN"))) return false;
  const uint32_t service = lsg::ServiceDeDiscipline(C, F, base.FMatiereGEP->NumArticleCourant());
  if (!service) return false;
  const std::string nom(TypeChaineCourte5(ChaineDBase(F, "DISCCO")));
  if (nom.empty()) return false;
  uint32_t discipline = base.FDisciplineGEP->NumeroArticleDeNom(TypeChaineCourte5(nom));
  // A discipline met here for the first time is created with its name only. If F_TDI is read
  // afterwards, it finds the discipline by that name and supplies the label.
  if (!discipline) {
    TypeDisciplineGEP nouvelle{};
    nouvelle.Nom = TypeChaineCourte5(nom);
    discipline = AppelGardeCreation<IServiceDisciplineGEP>(
        base, *base.FDisciplineGEP,
        [&](IServiceDisciplineGEP& S, uint32_t& ACree) { S.CreerSurModele(nouvelle, ACree); });
    // Records the outcome of the creation for ConvertirF_TDI, which reads this flag to decide
    // whether it may still add disciplines.
    C.Lecture.DisciplineCreeeDepuisF_MEN = discipline != 0;
    if (!discipline) return false;
  }
  AppelGarde<IServiceServiceGEP>(base, [&](IServiceServiceGEP& S) { S.ModifierDisciplineGEP(service, discipline); });
  // A teacher takes the discipline of the first service that gives one, and later services do not
  // replace it. The number is checked for 0 and for existence before Get, because a service may
  // have no teacher.
  const uint32_t professeur = base.FServiceGEP->Get(service).NumeroProfesseur;
  if (professeur && base.FProfesseurGEP->Existe(professeur) &&
      base.FProfesseurGEP->Get(professeur).NumeroDiscipline == 0)
    AppelGarde<IServiceProfesseurGEP>(
        base, [&](IServiceProfesseurGEP& S) { S.ModifierDisciplineSconet(professeur, discipline); });
  return false;
}

// Moves the first day of the school year to the SEMDEB of the first usable record. This happens
// only while the year still has its default dates, so dates that were changed are respected.
bool ConvertirF_CAL(TContexteLecteurGEP& C, TFichierDBase& F) {
  // One record sets the calendar. The flag makes the following ones return at once, before the
  // dates are computed.
  if (C.Lecture.CalendrierGEPLu) return false;
  TBaseXiZYV& base = lsg::Base();
  if (!base.FParametresAnnee || !base.FParametresGrille) return false;
  // The default year: its first day the latest day of the grid's first weekday, today included.
  TDateTime jour = std::floor(MaintenantLocal());
  // Steps back day by day from today to the grid's first weekday. If that is 2 and today is 5,
  // three steps are taken. The bounds 1 to 7 in the loop prevent an endless walk when the grid
  // gives a value no day can match.
  const int premier = static_cast<int>(base.FParametresGrille->PremierJourSemaine());
  while (JourDeLaSemaine(jour) != premier && premier >= 1 && premier <= 7) jour -= 1;
  const TDateTime debut = base.FParametresAnnee->PremiereDate();
  // A default year covers 364 days, that is 52 full weeks, hence the last day at the first plus
  // 363. If either end differs from the default, the calendar is left alone.
  if (debut != jour || base.FParametresAnnee->DerniereDate() != debut + 363) return false;
  // Starts at 0 so that a date left unset by the reading is caught by the test below and the next
  // record gets its chance.
  TDateTime semaine = 0;
  LireDateDBase(F, "SEMDEB", semaine);
  if (semaine <= 0) return false;
  // Only the first day changes; the last remains debut + 363. The flag is set only when the
  // service accepts, so after a refusal the next record is tried.
  if (AppelGarde<IServiceParametresAnnee>(
          base, [&](IServiceParametresAnnee& S) { S.ModifierPremiereEtDerniereDate(semaine, debut + 363, false); }))
    C.Lecture.CalendrierGEPLu = true;
  return false;
}

// Sorts the records by the first letter of CDPNAT: towns, departments and countries, each ending
// up in the table of towns. An exception is caught per record, so one bad line does not stop the
// file.
bool ConvertirF_TCDP(TContexteLecteurGEP&, TFichierDBase& F) {
  try {
    const std::string nature = ChaineDBase(F, "CDPNAT");
    const std::string libelle = ChaineDBase(F, "CDPLIB");
    const std::string departement = ChaineDBase(F, "CDPDPT");
    switch (nature.empty() ? ' ' : nature.front()) {
      case 'C': TrouverOuCreerVille(TypeChaineCourte30(libelle), TypeChaineCourte3(departement)); break;
      // The codes are compared as text, character by character: "971" lies between the bounds,
      // while "2A" and "970" itself do not. A department that passes is entered as a town bearing
      // its own code.
      case 'D':
        // The overseas departments alone.
        if (departement > "970" && departement < "990")
          TrouverOuCreerVille(TypeChaineCourte30(libelle), TypeChaineCourte3(departement));
        break;
      case 'P': {
        TBaseXiZYV& base = lsg::Base();
        // The label is looked up both as a name and as a nationality, since creation uses it for
        // both. A match on either one prevents a second country for the same label.
        if (base.FPays && !base.FPays->NumeroArticleDeNom(TypeChaineCourte30(libelle)) &&
            !base.FPays->NumeroArticleDeNationalite(TypeChaineCourte30(libelle))) {
          const std::string code = ChaineDBase(F, "CDPCOP");
          AppelGardeCreation<IServicePays>(
              base, *base.FPays, [&](IServicePays& S, uint32_t& ACree) { S.Creer(libelle, libelle, code, ACree); });
        }
        // The country is also entered as a town, under department code "999", whether or not it
        // had to be created just above.
        TrouverOuCreerVille(TypeChaineCourte30(libelle), TypeChaineCourte3("999"));
        break;
      }
      default: break;
    }
  } catch (const std::exception&) {
    // A record that cannot be taken is passed over.
  }
  return false;
}

// Updates the current establishment from the file: its identity and its coordinates, through two
// separate service calls. The result returned is that of the last call, unlike the readers that
// answer false throughout.
bool ConvertirF_UAA(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  TRequetesEtablissementBase* requetes = base.FRequetesEtablissementBase;
  const uint32_t etablissementBase = lsg::Etablissement();
  uint32_t numero = 0;
  TypeEtablissement etablissement;
  // The model must be loaded from the base before it is changed, because the whole of it is sent
  // back at the end. It also yields numero, the establishment's number, which is not the number in
  // the base table.
  if (!requetes || !base.FEtablissementBase || !base.FEtablissementBase->Existe(etablissementBase) ||
      !requetes->TryGetEtablissement(etablissementBase, numero, etablissement))
    return false;
  const uint16_t m = C.Lecture.ModesTraitementGEP;
  const std::string rne = ChaineDBase(F, "UAARNE");
  // The RNE is replaced only when the base is being built. In the other modes the stored one is
  // kept and serves below to check that the file concerns this establishment.
  if (m & ModeGEPConstruireBase) etablissement.NumeroRNE = rne;
  const auto minuscules = [](std::string A) {
    for (char& c : A)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return A;
  };
  // When building the base or importing a supplementary one, the file is accepted as it is.
  // Otherwise the RNE must match regardless of case: "0991234a" equals "0991234A". On a mismatch
  // the name, academy and address are left alone.
  if ((m & (ModeGEPConstruireBase | ModeGEPImporterBaseGEPSupplementaire)) ||
      minuscules(rne) == minuscules(etablissement.NumeroRNE)) {
    // The present coordinates are the starting point, so the fields this file does not supply
    // survive the write. Without the query object an empty set is used instead.
    TypeCoordonneesEtablissement coordonnees = base.FRequetesEtablissement
                                                   ? base.FRequetesEtablissement->GetCoordonnees(numero)
                                                   : TypeCoordonneesEtablissement{};
    etablissement.Nom = ChaineDBase(F, "UAADNC");
    etablissement.Academie = ChaineDBase(F, "UAALACA");
    coordonnees.Adresse1 = ChaineDBase(F, "UAAADR");
    coordonnees.CodePostal = ChaineDBase(F, "UAACPL");
    uint32_t departement = 0;
    uint32_t ville = 0;
    TConvertisseurVilleDepartement(&base).ConvertirDepuisLibelles(std::string(), ChaineDBase(F, "UAALDS"), departement,
                                                                  ville);
    // A town that could not be resolved leaves 0, which must not erase the town already recorded.
    if (ville) coordonnees.NumeroVille = ville;
    coordonnees.TelSecretariat = ChaineDBase(F, "UAATEL");
    AppelGarde<IServiceEtablissement>(
        base, [&](IServiceEtablissement& S) { return S.ModifierCoordonnees(numero, coordonnees); });
  }
  // Sent in both cases. When the RNE did not match, the model goes back with the values it was
  // loaded with.
  return AppelGarde<IServiceEtablissement>(
      base, [&](IServiceEtablissement& S) { return S.ModifierSurModele(numero, etablissement); });
}

// Sets the kind of establishment from its label, creating the kind when the base does not know it.
// Without a kind, nothing is written to the establishment.
bool ConvertirF_UAM(TContexteLecteurGEP&, TFichierDBase& F) {
  TBaseXiZYV& base = lsg::Base();
  const std::string libelle(TypeChaineCourte25(ChaineDBase(F, "UAADNP")));
  uint32_t genre = 0;
  if (AccederGenreEtablissementDeLibelle(base, libelle))
    genre = base.FGenreEtablissement->NumArticleCourant();
  else
    genre = AppelGardeCreation<IServiceGenreEtablissement>(
        base, *base.FGenreEtablissement,
        [&](IServiceGenreEtablissement& S, uint32_t& ACree) { S.Creer(libelle, ACree); });
  if (!genre || !base.FRequetesEtablissementBase) return false;
  // The service expects the establishment's own number, so the number of the current base
  // establishment is translated first.
  const uint32_t etablissement = base.FRequetesEtablissementBase->NumeroEtablissement(lsg::Etablissement());
  return AppelGarde<IServiceEtablissement>(
      base, [&](IServiceEtablissement& S) { return S.ModifierGenreEtablissement(etablissement, genre); });
}

// Reads the boarding regimes out of a table file that mixes several natures. Each record ends with
// one regime holding its code, found or created by its long label.
bool ConvertirF_TABN(TContexteLecteurGEP&, TFichierDBase& F) {
  try {
    // Other natures of record are ignored; the comparison is on the whole string, in capitals.
    if (ChaineDBase(F, "TABNAT") != "RG") return false;
    TBaseXiZYV& base = lsg::Base();
    TXiRegimeEleve* regimes = base.FRegimeEleve;
    if (!regimes) return false;
    const std::string code = ChaineDBase(F, "TABCOD");
    const std::string court = ChaineDBase(F, "TABLIC");
    const std::string libelle = ChaineDBase(F, "TABLIL");
    using S = IServiceRegimeEleve;
    // Another regime holding the code gives it up.
    for (uint32_t n : regimes->NumerosArticles()) {
      const TypeRegimeEleve r = regimes->Get(n);
      // Done before the code is given below, so that two regimes do not hold it together. If "1"
      // belongs to EXTERNE and the record gives "1" for INTERNE, EXTERNE is emptied first. A
      // regime with the same label is spared.
      if (r.CodeSconet == code && r.LibelleLong != libelle)
        AppelGarde<S>(base, [&](S& AService) { return AService.ModifierCodeSconet(n, std::string()); });
    }
    if (const uint32_t n = regimes->NumeroArticleDeLibelleLong(libelle)) {
      // The call is skipped when the code is already right. The short label of an existing regime
      // is not changed.
      if (regimes->Get(n).CodeSconet != code)
        AppelGarde<S>(base, [&](S& AService) { return AService.ModifierCodeSconet(n, code); });
      return false;
    }
    // Creation takes only the long label, so the code and the short label follow in two calls that
    // need the number obtained here. When creation fails there is no article to complete.
    const uint32_t cree = AppelGardeCreation<S>(base, *regimes, [&](S& AService, uint32_t& ACree) {
      return AService.Creer(libelle, TypeRepasEleve(), false, ACree);
    });
    if (!cree) return false;
    AppelGarde<S>(base, [&](S& AService) { return AService.ModifierCodeSconet(cree, code); });
    AppelGarde<S>(base, [&](S& AService) { return AService.ModifierLibelleCourt(cree, court); });
  } catch (const std::exception&) {
    // A record that cannot be taken is passed over.
  }
  return false;
}

// Binds each file name to its converter, all sharing one context: the version, the modes and the
// flags that one reader leaves for another, such as the one between F_MEN and F_TDI.
void DefinirLecteursStructureGEP(TContexteLecteurGEP& AContexte) {
  // The readers keep this pointer after the function returns, so the context must stay alive and
  // in place for as long as they may be called.
  TContexteLecteurGEP* c = &AContexte;
  // Adapts a converter of two parameters to the one-parameter action that the reading calls with
  // the current record. A new converter needs the same signature and a line below.
  const auto lecteur = [c](bool (*AConvertir)(TContexteLecteurGEP&, TFichierDBase&)) -> TypeActionDBase {
    return [c, AConvertir](TFichierDBase& F) { return AConvertir(*c, F); };
  };
  TLectureGEP& l = AContexte.Lecture;
  // The names must match those passed to FichierTrouve, extension included, since the update of
  // groups, divisions and MEFs relies on these files to rebuild what it deletes.
  l.DefinirLecteur("X_TMT.DBF", lecteur(&ConvertirX_TMT));
  l.DefinirLecteur("F_TMT.DBF", lecteur(&ConvertirF_TMT));
  l.DefinirLecteur("X_ALT.DBF", lecteur(&ConvertirX_ALT));
  l.DefinirLecteur("X_TMC.DBF", lecteur(&ConvertirX_TMC));
  l.DefinirLecteur("X_IND.DBF", lecteur(&ConvertirX_IND));
  l.DefinirLecteur("X_GRO.DBF", lecteur(&ConvertirX_GRO));
  l.DefinirLecteur("X_DIV.DBF", lecteur(&ConvertirX_DIV));
  l.DefinirLecteur("X_GPD.DBF", lecteur(&ConvertirX_GPD));
  l.DefinirLecteur("X_TIH.DBF", lecteur(&ConvertirX_TIH));
  l.DefinirLecteur("X_MEF.DBF", lecteur(&ConvertirX_MEF));
  l.DefinirLecteur("X_DAF.DBF", lecteur(&ConvertirX_DAF));
  l.DefinirLecteur("X_PRG.DBF", lecteur(&ConvertirX_PRG));
  l.DefinirLecteur("X_SAL.DBF", lecteur(&ConvertirX_SAL));
  l.DefinirLecteur("X_MEN.DBF", lecteur(&ConvertirX_MEN));
  l.DefinirLecteur("F_TDI.DBF", lecteur(&ConvertirF_TDI));
  l.DefinirLecteur("X_CST.DBF", lecteur(&ConvertirX_CST));
  l.DefinirLecteur("F_PRG.DBF", lecteur(&ConvertirF_PRG));
  l.DefinirLecteur("F_MEN.DBF", lecteur(&ConvertirF_MEN));
  l.DefinirLecteur("F_CAL.DBF", lecteur(&ConvertirF_CAL));
  l.DefinirLecteur("F_TCDP.DBF", lecteur(&ConvertirF_TCDP));
  l.DefinirLecteur("F_UAA.DBF", lecteur(&ConvertirF_UAA));
  l.DefinirLecteur("F_UAM.DBF", lecteur(&ConvertirF_UAM));
  l.DefinirLecteur("F_TABN.DBF", lecteur(&ConvertirF_TABN));
}

}  // namespace nv
