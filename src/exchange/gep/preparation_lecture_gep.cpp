// The preparation of a GEP reading on the current base and its outside changes over the services.
#include "exchange/gep/preparation_lecture_gep.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>

#include "app/application_commune.h"
#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/gep/tables_temporaires_gep.h"
#include "kernel/net_donnees.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_etablissement.h"
#include "model/params/service_drv_etablissement.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_drv_responsable_gep.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/appels_services.h"

namespace nv {
namespace {
namespace preparation_lecture_gep_detail {

using O = TypeOptionOperationTableau;

// Owned here for the life of the process: `EnregistrerActionsLectureGEP` fills it and
// `ActionsLectureGEPEnregistrees` lends the bare pointer, so it stays null until the registration
// has run.
std::unique_ptr<TActionsLectureGEPBase> GActions;

// One shared bit is enough, not all of them: modes 8 tested against 8 | 16 | 32 | 128 answer true,
// and modes 0 answer false whatever the flags.
bool Tient(uint16_t AModes, uint16_t AFlags) { return (AModes & AFlags) != 0; }

// Whole tables emptied, the last one given first. On a stored base each article is deleted through its
// table's network side, the last number first, so that the clearing is journalled and reaches the clients
// as any deletion (an emptying of the table alone would leave the journal replaying the articles it had,
// and the clients' copies holding them); the snapshot a deletion journals names the articles its article
// refers to, so that a table goes before the tables it refers to (the steps give them referred first). An
// article its table refuses to delete stays. A table of no stored base is emptied at once.
void Vider(std::initializer_list<TXiClientServeur_*> ATables) {
  for (auto table = std::rbegin(ATables); table != std::rend(ATables); ++table) {
    // A base may come without one of its tables; the null entry is passed over so that callers can
    // list tables without testing them.
    if (!*table) continue;
    IPtr<IPersistanceXi> persistance = Supports<IPersistanceXi>((*table)->GetPersistance());
    if (!persistance) {
      (*table)->Vider();
      continue;
    }
    // The numbers are held in a local list before the first deletion, so the loop walks a fixed
    // list while the table shrinks under it.
    const TCardinalDynArray numeros = (*table)->NumerosArticles();
    for (auto n = numeros.rbegin(); n != numeros.rend(); ++n) {
      // The guard is around one article and not around the loop, so a refusal costs that article
      // only and the remaining ones are still tried.
      try {
        persistance->NetDetruireArticle(*n);
      } catch (const Exception&) {
        // Refused: the article stays, as a refusing service leaves its articles.
      }
    }
  }
}

// The articles of a table whose record answers true, in number order.
template <class T, class F>
TCardinalDynArray Articles(T* ATable, F AGarder) {
  // A null table gives an empty list. The callers rely on it: they pass table pointers of the base
  // without testing them and then have nothing to delete.
  TCardinalDynArray numeros;
  if (!ATable) return numeros;
  for (uint32_t n : ATable->NumerosArticles())
    if (AGarder(ATable->Get(n))) numeros.push_back(n);
  return numeros;
}
// The unfiltered form of `Articles`, with the same answer on a null table: an empty list.
template <class T>
TCardinalDynArray Tous(T* ATable) {
  return Articles(ATable, [](const auto&) { return true; });
}

// Every GEP pupil loses its mark "to process"; there is no service for that mark, so it is written as the
// clearing's `Vider` steps write, on the table itself.
void EffacerATraiter(TBaseXiZYV& ABase) {
  TXiEleveGEP* eleves = ABase.FEleveGEP;
  if (!eleves) return;
  for (uint32_t n : eleves->NumerosArticles()) {
    // A copy is changed and handed back through `ModifierArticle`. Changing the copy alone would
    // leave the table as it was.
    TypeEleveGEP eleve = eleves->Get(n);
    // Pupils whose mark is already clear are not written again, so only real changes reach the
    // table.
    if (!eleve.ATraiter) continue;
    eleve.ATraiter = false;
    eleves->ModifierArticle(n, eleve);
  }
}

// Removes the guardians of the whole base, whatever the establishment. The families go first
// because each one holds the numbers of its two guardians; the reverse order would delete
// guardians that families still name.
void SupprimerResponsablesGEP(TBaseXiZYV& ABase) {
  AppelGarde<IServiceResponsablesEleveGEP>(
      ABase, [](IServiceResponsablesEleveGEP& S) { return S.SupprimerTous(O::OOT_ContinuerSiErreur); });
  AppelGarde<IServiceResponsableGEP>(
      ABase, [](IServiceResponsableGEP& S) { return S.SupprimerTous(O::OOT_ContinuerSiErreur); });
}

void SupprimerTousElevesGEP(TBaseXiZYV& ABase) {
  AppelGarde<IServiceEleveGEP>(ABase, [](IServiceEleveGEP& S) { return S.SupprimerTous(O::OOT_ContinuerSiErreur); });
}

// The GEP pupils of the establishment's divisions, each after the two guardians of its family.
void SupprimerElevesGEPDEtablissement(TBaseXiZYV& ABase, uint32_t AEtablissement) {
  // Both tables are needed: a pupil carries no establishment that is read here, so it is reached
  // through its division. Pupils without a division, or in a division of another establishment,
  // are left alone.
  if (!ABase.FEleveGEP || !ABase.FDivisionGEP) return;
  const TCardinalDynArray divisions = Articles(
      ABase.FDivisionGEP, [&](const TypeDivisionGEP& d) { return d.NumeroEtablissementBase == AEtablissement; });
  for (uint32_t division : divisions) {
    const TCardinalDynArray eleves =
        Articles(ABase.FEleveGEP, [&](const TypeEleveGEP& e) { return e.NumeroDivision == division; });
    for (uint32_t eleve : eleves) {
      const uint32_t famille = ABase.FEleveGEP->Get(eleve).NumeroResponsablesEleveGEP;
      // Number 0 means a pupil without a family. The existence test covers a family number that no
      // longer leads to an article, which would otherwise be read by `Get` on the next line.
      if (famille && ABase.FResponsablesEleveGEP && ABase.FResponsablesEleveGEP->Existe(famille)) {
        // The family is copied, so both guardian numbers are known before the first guardian is
        // deleted. A number 0 is an empty place and is skipped below.
        const TypeResponsablesEleveGEP f = ABase.FResponsablesEleveGEP->Get(famille);
        for (uint32_t responsable : {f.NumeroResponsableGEP1, f.NumeroResponsableGEP2})
          if (responsable)
            AppelGarde<IServiceResponsableGEP>(ABase, [&](IServiceResponsableGEP& S) { S.Supprimer(responsable); });
      }
      AppelGarde<IServiceEleveGEP>(ABase, [&](IServiceEleveGEP& S) { S.Supprimer(eleve); });
    }
  }
}

// The clearing for a base of several establishments. It is chosen by the treatment drawn from the
// modes, where `ViderSeul` tests the mode bits one step at a time. A treatment absent from the
// switch clears nothing.
void ViderUnEtablissement(TBaseXiZYV& ABase, uint16_t AModes) {
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  // Two different questions, both answered before anything is deleted: whether any establishment
  // has GEP groups, and whether the current one has. The pupil cases below need both, to tell "no
  // groups at all" from "groups, but only elsewhere".
  const bool avecGroupes = ABase.FGroupeGEP && ABase.FGroupeGEP->NombreArticles() > 0;
  const bool groupesDeLEtablissement = !Articles(ABase.FGroupeGEP, [&](const TypeGroupeGEP& g) {
                                          return g.NumeroEtablissementBase == etablissement;
                                        }).empty();
  using T = TypeTraitementGEP;
  switch (TraitementGEPDeModes(AModes)) {
    case T::TG_EtablirCorrespondances: {
      // The constants are deleted all together, with no filter by establishment, so this is done
      // only when the current establishment is the principal one. From another establishment the
      // constants stay for the others.
      if (ABase.FEtablissementBase && etablissement == ABase.FEtablissementBase->NumeroPrincipal())
        AppelGarde<IServiceConstanteGEP>(
            ABase, [](IServiceConstanteGEP& S) { return S.SupprimerToutes(O::OOT_ContinuerSiErreur); });
      const TCardinalDynArray services =
          Articles(ABase.FServiceGEP, [&](const TypeServiceGEP& s) { return s.NumeroEtablissement == etablissement; });
      AppelGardeTableau<IServiceServiceGEP>(ABase, services, [&](IServiceServiceGEP& S) {
        return S.SupprimerTableau(services, O::OOT_ContinuerSiErreur);
      });
      const TCardinalDynArray groupes = Articles(
          ABase.FGroupeGEP, [&](const TypeGroupeGEP& g) { return g.NumeroEtablissementBase == etablissement; });
      AppelGardeTableau<IServiceGroupeGEP>(
          ABase, groupes, [&](IServiceGroupeGEP& S) { return S.SupprimerTableau(groupes, O::OOT_ContinuerSiErreur); });
      const TCardinalDynArray matieres = Articles(
          ABase.FMatiereGEP, [&](const TypeMatiereGEP& m) { return m.NumeroEtablissementBase == etablissement; });
      AppelGardeTableau<IServiceMatiereGEP>(ABase, matieres, [&](IServiceMatiereGEP& S) {
        return S.SupprimerTableau(matieres, false, O::OOT_ContinuerSiErreur);
      });
      const TCardinalDynArray divisions = Articles(
          ABase.FDivisionGEP, [&](const TypeDivisionGEP& d) { return d.NumeroEtablissementBase == etablissement; });
      // The MEFs have no establishment tested here; they are found through the relations of each
      // division. The divisions must therefore still be there at this point, and are deleted only
      // after this loop.
      for (uint32_t division : divisions) {
        TCardinalDynArray mefs;
        for (uint32_t r : Articles(ABase.FRelationDivisionMEFGEP,
                                   [&](const TypeRelationDivisionMEFGEP& r) { return r.NumeroDivision == division; }))
          mefs.push_back(ABase.FRelationDivisionMEFGEP->Get(r).NumeroMEF);
        AppelGardeTableau<IServiceMEFGEP>(ABase, mefs, [&](IServiceMEFGEP& S) {
          return S.SupprimerTableauDeMEFsGEP(mefs, O::OOT_ContinuerSiErreur);
        });
      }
      AppelGardeTableau<IServiceDivisionGEP>(ABase, divisions, [&](IServiceDivisionGEP& S) {
        return S.SupprimerTableau(divisions, O::OOT_ContinuerSiErreur);
      });
      // Establishing the correspondences also removes the establishment's teachers, so control
      // runs on into the next case on purpose. A case inserted between the two would be run as
      // well.
      [[fallthrough]];
    }
    case T::TG_ImporterVSEnseignants: {
      const TCardinalDynArray professeurs = Articles(
          ABase.FProfesseurGEP, [&](const TypeProfesseurGEP& p) { return p.NumeroEtablissementBase == etablissement; });
      AppelGardeTableau<IServiceProfesseurGEP>(ABase, professeurs, [&](IServiceProfesseurGEP& S) {
        return S.SupprimerTableau(professeurs, false, O::OOT_ContinuerSiErreur);
      });
      break;
    }
    case T::TG_ImporterEleves:
      // The guardians and the marks are handled for the whole base; only the choice of pupils
      // below looks at the establishment.
      SupprimerResponsablesGEP(ABase);
      EffacerATraiter(ABase);
      // With no group in the base, all GEP pupils go. With groups, the establishment's own pupils
      // go if `FEleve` is empty or if it has no group itself; otherwise they are kept. For
      // example, with groups in B only and A current, the pupils of A's divisions are deleted and
      // those of B stay.
      if (!avecGroupes)
        SupprimerTousElevesGEP(ABase);
      else if ((ABase.FEleve && ABase.FEleve->NombreArticles() == 0) || !groupesDeLEtablissement)
        SupprimerElevesGEPDEtablissement(ABase, etablissement);
      break;
    case T::TG_MiseAJourEleves:
      SupprimerResponsablesGEP(ABase);
      EffacerATraiter(ABase);
      // Same choice as for an import except for one case: when the establishment has groups and
      // `FEleve` is empty, an import deletes its GEP pupils while an update keeps them.
      if (!avecGroupes)
        SupprimerTousElevesGEP(ABase);
      else if (!groupesDeLEtablissement)
        SupprimerElevesGEPDEtablissement(ABase, etablissement);
      break;
    // A synchronisation keeps pupils and guardians and only takes off the marks left by an earlier
    // reading.
    case T::TG_SynchroEleves: EffacerATraiter(ABase); break;
    default: break;
  }
}

// The clearing for a base of one establishment at most. Each step tests the bits of M on its own,
// so several steps can run in one call. With M = 0 steps 1 to 5 run; with M = 8 only step 5; with
// M = 32 only the first branch of step 6; with M = 128 only its second branch, which clears the
// marks.
void ViderSeul(TBaseXiZYV& ABase, uint16_t M) {
  const bool elevesPresents = ABase.FEleve && ABase.FEleve->NombreArticles() > 0;
  // False only when the pupil import is asked for and `FEleve` holds pupils. Steps 3 and 4 are
  // then skipped, so the GEP pupils and structures survive the import.
  const bool sansEleves16 = !Tient(M, ModeGEPImporterEleves) || !elevesPresents;
  // 1. The nomenclatures, services and subjects.
  if (!Tient(M, 8 | 16 | 32 | 128)) {
    // `Vider` works from the end of the list: `FRelationCoursServiceGEP` is emptied first, then
    // `FServiceGEP`, and `FDisciplineGEP` last. A table added here must stand after the tables it
    // refers to.
    Vider({ABase.FDisciplineGEP, ABase.FSalleGEP, ABase.FAlternanceGEP, ABase.FModaliteGEP, ABase.FConstanteGEP,
           ABase.FServiceGEP, ABase.FRelationCoursServiceGEP});
    // The subjects go through their service instead of `Vider`, and after the GEP services have
    // been cleared above.
    const TCardinalDynArray matieres = Tous(ABase.FMatiereGEP);
    AppelGardeTableau<IServiceMatiereGEP>(ABase, matieres, [&](IServiceMatiereGEP& S) {
      return S.SupprimerTableau(matieres, false, O::OOT_ContinuerSiErreur);
    });
  }
  // 2. The pupils' groups.
  if (!Tient(M, 2 | 8 | 16 | 32 | 128)) Vider({ABase.FRelationGroupeEleveGEP});
  // 3. The pupils and their guardians.
  if (!Tient(M, 2 | 8 | 32 | 128) && sansEleves16) {
    // Read from the end: the pupils' subject relations, the pupils, their families, then the
    // guardians.
    Vider({ABase.FResponsableGEP, ABase.FResponsablesEleveGEP, ABase.FEleveGEP, ABase.FRelationMatiereEleveGEP});
  }
  // 4. The structures.
  if (!Tient(M, 8 | 32 | 128) && sansEleves16) {
    // The pupils' MEFs are let go before the MEFs go.
    AppelGarde<IServiceEleveGEP>(
        ABase, [](IServiceEleveGEP& S) { return S.ReinitialiserMEFGEPTous(O::OOT_ContinuerSiErreur); });
    // The last two tables were also in step 1. When that step has run, they normally have nothing
    // left to delete; they matter when M holds 16, which stops step 1 but not by itself this one.
    Vider({ABase.FGroupeGEP, ABase.FDivisionGEP, ABase.FRelationGroupeDivisionGEP, ABase.FMEFStat4GEP, ABase.FMEFGEP,
           ABase.FRelationDivisionMEFGEP, ABase.FRelationMatiereMEFGEP, ABase.FServiceGEP,
           ABase.FRelationCoursServiceGEP});
  }
  // 5. The teachers.
  if (!Tient(M, 16 | 32 | 128)) {
    // Step 5 is not stopped by 2 or 8, so the teachers are cleared in modes that leave the pupils
    // alone.
    const TCardinalDynArray professeurs = Tous(ABase.FProfesseurGEP);
    AppelGardeTableau<IServiceProfesseurGEP>(ABase, professeurs, [&](IServiceProfesseurGEP& S) {
      return S.SupprimerTableau(professeurs, false, O::OOT_ContinuerSiErreur);
    });
  }
  // 6. The pupils of an import or an update.
  if (Tient(M, 16 | 32)) {
    SupprimerResponsablesGEP(ABase);
    EffacerATraiter(ABase);
    // A missing group table counts as an empty one. As soon as one GEP group exists, the pupils
    // are kept and only their marks and guardians have been cleared.
    if (!ABase.FGroupeGEP || ABase.FGroupeGEP->NombreArticles() == 0) SupprimerTousElevesGEP(ABase);
  } else if (Tient(M, 128)) {
    EffacerATraiter(ABase);
  }
}

// Text trimmed of blanks at both ends.
std::string Rogne(const std::string& ATexte) {
  const size_t debut = ATexte.find_first_not_of(' ');
  // An empty or all-blank text ends here. Without this return, `substr` would be given `npos` as
  // its start and throw.
  if (debut == std::string::npos) return {};
  // The length counts both ends: for "  6A " the first kept character is at 2 and the last at 3,
  // so 3 - 2 + 1 = 2 characters, "6A". Only the space is trimmed; a tab stays.
  return ATexte.substr(debut, ATexte.find_last_not_of(' ') - debut + 1);
}

// Looks a name up in three tries, stopping at the first that gives a number: the name as received,
// then the stored names trimmed and compared with it, then the received name trimmed. So "6A"
// finds a stored "6A " at the second try, and " 6A" finds a stored "6A" at the third. All three
// stay within the current establishment.
template <class T, class F>
bool AccederSouple(T* ATable, const std::string& ANom, F ANumeroDuNom, bool APartie) {
  if (!ATable) return false;
  const uint32_t etablissement = NumeroEtablissementCourant(BaseXiZYVCourante());
  uint32_t numero = ANumeroDuNom(etablissement, ANom);
  if (!numero) {
    for (uint32_t n : ATable->NumerosArticles()) {
      const auto& article = ATable->Get(n);
      bool retenu = article.NumeroEtablissementBase == etablissement && Rogne(std::string(article.Nom)) == ANom;
      // Settled at compile time: article types with a `Partie` field must also match `APartie`,
      // the others compile without the test. It guards the second try only; in the other two,
      // `ANumeroDuNom` must make the distinction itself.
      if constexpr (requires { article.Partie; }) retenu = retenu && article.Partie == APartie;
      if (retenu) {
        numero = n;
        break;
      }
    }
  }
  // Number 0 stands for "not found" throughout, which is why it also decides whether the next try
  // is made.
  if (!numero) numero = ANumeroDuNom(etablissement, Rogne(ANom));
  return numero != 0 && ATable->AccederParNumero(numero);
}

}  // namespace preparation_lecture_gep_detail
}  // namespace

namespace plg = preparation_lecture_gep_detail;

void ViderTablesGEP(TBaseXiZYV& ABase, uint16_t AModes) {
  // A missing establishment table is treated like a base of a single establishment, so the whole
  // tables are cleared. From two establishments on, the clearing is limited by the current one.
  if (!ABase.FEtablissementBase || ABase.FEtablissementBase->NombreArticles() < 2)
    plg::ViderSeul(ABase, AModes);
  else
    plg::ViderUnEtablissement(ABase, AModes);
}

void ViderTablesGEP(uint16_t AModes) { ViderTablesGEP(BaseXiZYVCourante(), AModes); }

void MarquerBaseCreeeAPartirDePROECO(bool AValeur) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  AppelGarde<IServiceParametresGEP>(base,
                                    [&](IServiceParametresGEP& S) { S.ModifierBaseCreeeAPartirDePROECO(AValeur); });
}

bool AccederDivisionGEPParNomSouple(const std::string& ANom) {
  TXiDivisionGEP* divisions = BaseXiZYVCourante().FDivisionGEP;
  // `false` is given twice, inside the lookup and as the last argument, because the lookup by name
  // and the pass over stored names each need to leave out the parts of divisions. The lambda uses
  // `divisions` without a test: `AccederSouple` returns before calling it when the table is null.
  return plg::AccederSouple(
      divisions, ANom,
      [&](uint32_t AEtablissement, const std::string& A) {
        return divisions->NumeroArticleDeEtablissementBaseNomEtPartie(AEtablissement, A, false);
      },
      false);
}

bool AccederGroupeGEPParNomSouple(const std::string& ANom) {
  TXiGroupeGEP* groupes = BaseXiZYVCourante().FGroupeGEP;
  return plg::AccederSouple(
      groupes, ANom,
      [](uint32_t AEtablissement, const std::string& A) {
        // This lookup takes the name before the establishment, the reverse of the division
        // table's; the lambda puts both under the order `AccederSouple` calls.
        return TGroupeGEP::DeNomEtEtablissementBase(A, AEtablissement);
      },
      false);
}

bool AccederPartieDivisionGEPParNom(const std::string& ANom) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!base.FDivisionGEP) return false;
  // One exact lookup with the part flag set, without the trimmed tries of the two functions above:
  // a name with a stray blank is not looked for again.
  const uint32_t n =
      base.FDivisionGEP->NumeroArticleDeEtablissementBaseNomEtPartie(NumeroEtablissementCourant(base), ANom, true);
  return n != 0 && base.FDivisionGEP->AccederParNumero(n);
}

uint32_t TraitementEtablissementDeTraitementGEP(TypeTraitementGEP ATraitement) {
  using T = TypeTraitementGEP;
  // The codes are written out one by one and not taken from the rank in the enumeration, so
  // reordering the enumeration does not change what `ControlerEtablissementFichiersGEP` passes on.
  // A treatment not listed gives 0.
  switch (ATraitement) {
    case T::TG_ConstruireBase: return 1;
    case T::TG_ImporterBaseGEPSupplementaire: return 2;
    case T::TG_EtablirCorrespondances: return 3;
    case T::TG_ImporterVSEnseignants: return 4;
    case T::TG_ImporterEleves: return 5;
    case T::TG_MiseAJourEleves: return 6;
    case T::TG_ConstruireBasePROECO: return 7;
    case T::TG_SynchroEleves: return 11;
    default: return 0;
  }
}

// Answers with the first establishment found, in this order: the one carrying the RNE of the
// folder's files, the current one, the principal one. The answer is 0 without a base, or when none
// of the three is there.
uint32_t EtablissementAttenduDossierGEP(const std::string& ADossier) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  std::string rne;
  // An RNE that can't be read, or that no establishment of the base carries, is no failure here:
  // the search goes on with the current establishment.
  if (base->FRequetesEtablissementBase && LireRNEFichierUAA(ADossier, rne))
    if (const uint32_t porteur = base->FRequetesEtablissementBase->NumeroDeNumeroRNE(rne)) return porteur;
  if (const uint32_t courant = NumeroEtablissementCourant(*base)) return courant;
  return base->FEtablissementBase ? base->FEtablissementBase->NumeroPrincipal() : 0;
}

// Decides which establishment the files are for. A readable RNE is submitted to the check; without
// one, a base of fewer than two establishments asks the operator or takes its principal, and a
// larger base takes the expected number. On a false answer `AEtablissement` keeps the value the
// caller gave it.
bool ControlerEtablissementFichiersGEP(TLectureGEP& ALecture, const std::string& ADossier, uint32_t& AEtablissement,
                                       uint32_t AEtablissementAttendu, IActionsLectureGEP& AActions) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  const TypeTraitementGEP traitement = TraitementGEPDeModes(ALecture.ModesTraitementGEP);
  const uint32_t code = TraitementEtablissementDeTraitementGEP(traitement);
  bool etablissementActif = false;
  TXiFichierOuDonnee& fichiers = ALecture.Catalogue().Fichiers();
  for (uint32_t n : fichiers.NumerosArticles()) {
    const StructFichierOuDonnee& f = fichiers.Get(n);
    // Only an active data entry counts, not a file entry of the same name. Without it the RNE is
    // not even read, and the choice passes to the branches below.
    if (!f.EstFichier && f.Actif && f.NomFichierOuDonnee == "Etablissement") etablissementActif = true;
  }
  // The check hands its choice back by reference; this test turns down a 0 left there as well as a
  // number the base doesn't hold.
  const auto existe = [&](uint32_t ANumero) {
    return ANumero != 0 && base.FEtablissementBase && base.FEtablissementBase->Existe(ANumero);
  };
  bool resultat = false;
  std::string rne;
  if (etablissementActif && LireRNEFichierUAA(ADossier, rne)) {
    uint32_t choisi = 0;
    // Once an RNE has been read, a refusal is final: the result stays false and the branches
    // below, which need no RNE, are not tried instead.
    resultat = ControlerEtablissementImporte(base, std::string(TypeChaineCourte8(rne)), code, nullptr,
                                             AEtablissementAttendu, choisi) &&
               existe(choisi);
    if (resultat) AEtablissement = choisi;
  } else if (!base.FEtablissementBase || base.FEtablissementBase->NombreArticles() < 2) {
    if (traitement == TypeTraitementGEP::TG_ImporterBaseGEPSupplementaire) {
      std::string nom;
      uint32_t genre = 0;
      uint32_t choisi = 0;
      // The order of the conditions matters: the operator's entry supplies the `rne` that the
      // check then uses, and a cancelled entry ends the test before the check is called.
      if (AActions.SaisirEtablissement(rne, nom, genre) &&
          ControlerEtablissementImporte(base, std::string(TypeChaineCourte8(rne)), code, nullptr, AEtablissementAttendu,
                                        choisi) &&
          existe(choisi)) {
        AEtablissement = choisi;
        resultat = true;
        // `choisi` is a number of the establishment-of-the-base table, while the name and the kind
        // are changed by the establishment's own number. Passing `choisi` to those two calls would
        // mix two numberings.
        const uint32_t etablissement = base.FRequetesEtablissementBase
                                           ? base.FRequetesEtablissementBase->NumeroEtablissement(choisi)
                                           : base.FEtablissementBase->Get(choisi).NumeroEtablissement;
        AppelGarde<IServiceEtablissement>(base,
                                          [&](IServiceEtablissement& S) { return S.ModifierNom(etablissement, nom); });
        AppelGarde<IServiceEtablissement>(
            base, [&](IServiceEtablissement& S) { return S.ModifierGenreEtablissement(etablissement, genre); });
      }
    } else {
      // The other treatments ask nothing: with at most one establishment the principal one is
      // taken, or 0 when the base has no such table.
      AEtablissement = base.FEtablissementBase ? base.FEtablissementBase->NumeroPrincipal() : 0;
      resultat = true;
    }
  } else {
    // With several establishments and no RNE to tell them apart, the number expected by the caller
    // decides.
    AEtablissement = AEtablissementAttendu;
    resultat = true;
  }
  using T = TypeTraitementGEP;
  // Reached only after a successful choice, and for three treatments: those for pupils or teachers
  // leave the recorded origin as it is. The origin is set on all establishments of the base, not
  // only on the one chosen.
  if (resultat && (traitement == T::TG_ConstruireBase || traitement == T::TG_ImporterBaseGEPSupplementaire ||
                   traitement == T::TG_EtablirCorrespondances)) {
    const TCardinalDynArray tous = plg::Tous(base.FEtablissementBase);
    AppelGardeTableau<IServiceEtablissementBase>(base, tous, [&](IServiceEtablissementBase& S) {
      return S.ModifierOrigineConstructionTableauEtablissements(tous, TypeOrigineConstruction::OC_GEP,
                                                                plg::O::OOT_ContinuerSiErreur);
    });
  }
  return resultat;
}

bool TActionsLectureGEPBase::ConfirmerPoursuite(const std::string& AQuestion, const std::string& ADetail) {
  return DemanderConfirmationOperateur(std::string(), AQuestion + "\n" + ADetail);
}

TDateTime TActionsLectureGEPBase::DateFichiersSconet(uint32_t AEtablissementBase) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  // An unknown establishment gives the date 0 instead of an access to an article that does not
  // exist.
  if (!base.FEtablissementBase || !base.FEtablissementBase->Existe(AEtablissementBase)) return 0;
  return base.FEtablissementBase->Get(AEtablissementBase).DateFichiersSconet;
}

void TActionsLectureGEPBase::ModifierDateFichiersSconet(uint32_t AEtablissementBase, TDateTime ADate) {
  AppelGarde<IServiceEtablissementBase>(BaseXiZYVCourante(), [&](IServiceEtablissementBase& S) {
    return S.ModifierDateFichiersSconet(AEtablissementBase, ADate);
  });
}

// The `nv::` is needed: inside the class the bare name means this method, which would call itself
// without end.
void TActionsLectureGEPBase::ViderTablesGEP(uint16_t AModes) { nv::ViderTablesGEP(AModes); }

uint32_t TActionsLectureGEPBase::NumeroServiceGEPAGenerer() {
  TBaseXiZYV& base = BaseXiZYVCourante();
  // Without GEP parameters the answer is 0.
  return base.FParametresGEP ? base.FParametresGEP->NumeroServiceGEPAGenerer() : 0;
}

void TActionsLectureGEPBase::ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) {
  AppelGarde<IServiceParametresGEP>(BaseXiZYVCourante(),
                                    [&](IServiceParametresGEP& S) { S.ModifierNumeroServiceGEPAGenerer(AValeur); });
}

void TActionsLectureGEPBase::DeterminerVersionImportGEP(const std::string& ADossier) {
  // Here too `nv::` reaches the free function, which the method of the same name hides. The
  // version found is stored in the GEP parameters, where `VersionImportGEP` reads it back, so this
  // must run before that version is relied on.
  const TypeVersionImportGEP version = nv::DeterminerVersionImportGEP(ADossier, ModeImportExport());
  AppelGarde<IServiceParametresGEP>(BaseXiZYVCourante(),
                                    [&](IServiceParametresGEP& S) { S.ModifierVersionImportGEP(version); });
}

TypeVersionImportGEP TActionsLectureGEPBase::VersionImportGEP() {
  TBaseXiZYV& base = BaseXiZYVCourante();
  // A base without GEP parameters answers the default version, so callers get a usable value in
  // both cases.
  return base.FParametresGEP ? base.FParametresGEP->VersionImportGEP() : VersionImportGEPParDefaut;
}

std::string TActionsLectureGEPBase::NomProduit() { return ChaineImportExport(0); }

void EnregistrerActionsLectureGEP() {
  // A second call keeps the object already there, so pointers given out earlier stay valid.
  if (!plg::GActions) plg::GActions = std::make_unique<TActionsLectureGEPBase>();
}

// Null before the registration. The object still belongs to `GActions`, so the caller must not
// delete it.
IActionsLectureGEP* ActionsLectureGEPEnregistrees() { return plg::GActions.get(); }

}  // namespace nv
