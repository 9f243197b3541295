/*
 * Links the timetable's alternations, disciplines, rooms, MEF and subjects to their GEP
 * counterparts, gives courses their election modality, and sequences the whole matching run.
 * EtablirCorrespondances decides whether the run happens at once or behind the wait window, and
 * ExecuterCorrespondances calls the steps in their required order. A step reads a row, keeps or
 * looks up a counterpart by name or code, and writes the result through a guarded service call,
 * with the number 0 standing for no counterpart. The steps share no variables: they communicate
 * through the base itself, that is the links, the processed marks and the current row of a table,
 * which several lookups move. The small functions qualified with correspondances:: read and write
 * the links of divisions, groups, teachers and disciplines.
 */
#include "engine/domain/correspondances_gep.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "app/affichages_listes.h"
#include "app/fenetres_attente.h"
#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/echanges_gep.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/entites_gep.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/internal/correspondances_gep_outils.h"
#include "engine/domain/matieres_fiche_cours.h"
#include "engine/domain/predicats_cours_ressource.h"
#include "engine/domain/professeurs.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/services_evs.h"
#include "engine/domain/services_proxy.h"
#include "engine/domain/verificateur_cours.h"
#include "kernel/index_xi.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv {

using namespace correspondances;

namespace {

using G = TypeGenreRessource;

// The import mode that asks for the group precisions of every course to be checked with correction.
inline constexpr uint32_t ModeImportVerificationPrecisions = 2;
inline constexpr const char* TexteCorrespondanceEnCours = "Correspondance en cours ...";
// The list display of the services, cleared and refreshed once they are matched.
inline constexpr uint32_t AffichageListeServices = 7;

// Answers 0 when the base has no year parameters, so callers need no null test of their own.
uint32_t NombreSemaines(TBaseXiZYV& ABase) {
  return ABase.FParametresAnnee ? ABase.FParametresAnnee->NombreSemaines() : 0;
}

bool ModifierTraiteGroupeGEP(TBaseXiZYV& ABase, uint32_t AGroupeGEP) {
  return AppelGarde<IServiceGroupeGEP>(ABase,
                                       [&](IServiceGroupeGEP& AService) { AService.ModifierTraite(AGroupeGEP, true); });
}

// The classes and class parts that make up a group.
struct TComposantesGroupe {
  std::vector<uint32_t> Classes;
  std::vector<uint32_t> Parties;
};

// Copies the component numbers out of the relation table before the callers start writing through
// the services. Components of a genre other than class or class part are left out, and an absent
// relation table gives two empty lists, so the callers' loops then do nothing.
TComposantesGroupe ComposantesGroupe(TBaseXiZYV& ABase, uint32_t AGroupe) {
  TComposantesGroupe composantes;
  if (!ABase.FRelationGroupeComposante) return composantes;
  for (uint32_t numero : ABase.FRelationGroupeComposante->NumerosArticlesDeGroupeNumero(AGroupe)) {
    TypeRelationGroupeComposante composante;
    if (!ABase.FRelationGroupeComposante->TryGet(numero, composante)) continue;
    if (composante.GenreComposante == G::Classe)
      composantes.Classes.push_back(composante.NumeroComposante);
    else if (composante.GenreComposante == G::PartieDivision)
      composantes.Parties.push_back(composante.NumeroComposante);
  }
  return composantes;
}

// The division links of the group's classes and parts written again with their current values.
void ReecrireDivisionsComposantes(TBaseXiZYV& ABase, uint32_t AGroupe) {
  const TComposantesGroupe composantes = ComposantesGroupe(ABase, AGroupe);
  for (uint32_t classe : composantes.Classes) {
    TypeClasse article;
    // The number passed is the one just read from the row, so this asks the service to write the
    // link without choosing another division. A row that cannot be read is skipped.
    if (Lire(ABase.FClasse, classe, article)) ModifierDivisionGEPClasse(ABase, classe, article.NumeroDivisionGEP);
  }
  for (uint32_t partie : composantes.Parties) {
    TypePartieDeClasse article;
    if (Lire(ABase.FPartieDeClasse, partie, article))
      AppelServicePartieDeClasse_ModifierDivisionGEP(ABase, partie, article.NumeroDivisionGEP);
  }
}

}  // namespace

bool correspondances::EtablissementParticipe(IEchangesGEPMoteur& AEchanges, uint32_t AEtablissement,
                                             uint32_t ACourant) {
  // The current establishment is accepted before the exchanges are asked, so it takes part
  // whatever the import selected.
  return AEtablissement == ACourant || AEchanges.EtablissementParticipeAImport(AEtablissement, -1);
}

bool correspondances::ModifierDivisionGEPClasse(TBaseXiZYV& ABase, uint32_t AClasse, uint32_t ADivisionGEP) {
  return AppelGarde<IServiceClasse>(
      ABase, [&](IServiceClasse& AService) { AService.ModifierDivisionGEP(AClasse, ADivisionGEP); });
}

bool correspondances::ModifierTraiteDivisionGEP(TBaseXiZYV& ABase, uint32_t ADivisionGEP, bool ATraite) {
  return AppelGarde<IServiceDivisionGEP>(
      ABase, [&](IServiceDivisionGEP& AService) { AService.ModifierTraite(ADivisionGEP, ATraite); });
}

bool correspondances::ModifierTraiteServiceGEP(TBaseXiZYV& ABase, uint32_t AServiceGEP, bool ATraite) {
  return AppelGarde<IServiceServiceGEP>(
      ABase, [&](IServiceServiceGEP& AService) { AService.ModifierTraite(AServiceGEP, ATraite); });
}

// Only components that declare no division name lose their link. For example, if a group holds
// class 3 with an empty name and class 4 with the name "6A", class 3 gets division 0 and class 4
// is untouched.
void correspondances::EffacerDivisionsComposantesSansNom(TBaseXiZYV& ABase, uint32_t AGroupe) {
  const TComposantesGroupe composantes = ComposantesGroupe(ABase, AGroupe);
  for (uint32_t classe : composantes.Classes) {
    TypeClasse article;
    if (Lire(ABase.FClasse, classe, article) && article.NomDivisionGEP.VersChaine().empty())
      ModifierDivisionGEPClasse(ABase, classe, 0);
  }
  for (uint32_t partie : composantes.Parties) {
    TypePartieDeClasse article;
    if (Lire(ABase.FPartieDeClasse, partie, article) && article.NomDivisionGEP.VersChaine().empty())
      AppelServicePartieDeClasse_ModifierDivisionGEP(ABase, partie, 0);
  }
}

// The components' divisions are written first, then the group's own link, and the GEP group is
// marked as processed last.
void correspondances::LierGroupeAuGroupeGEP(TBaseXiZYV& ABase, uint32_t AGroupe, uint32_t AGroupeGEP) {
  ReecrireDivisionsComposantes(ABase, AGroupe);
  AppelServiceGroupe_ModifierGEPGroupe(ABase, AGroupe, AGroupeGEP);
  ModifierTraiteGroupeGEP(ABase, AGroupeGEP);
}

// A missing relation table and a lookup that throws both come out as 0, so callers handle them
// exactly like a teacher without a link.
uint32_t correspondances::ProfesseurGEPDuProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur, uint32_t AEtablissement) {
  if (!ABase.FRelationProfesseurProfesseurGEP) return 0;
  try {
    return ABase.FRelationProfesseurProfesseurGEP->NumeroProfesseurGEPDeProfesseurEtDEtablissementBase(AProfesseur,
                                                                                                       AEtablissement);
  } catch (...) {
    return 0;
  }
}

// Reverse direction of ProfesseurGEPDuProfesseur. Several teachers may be linked to one GEP
// teacher; the first number of the list is the one answered. An exception from the lookup is not
// caught here, unlike in the other direction.
uint32_t correspondances::ProfesseurDuProfesseurGEP(TBaseXiZYV& ABase, uint32_t AProfesseurGEP) {
  if (AProfesseurGEP == 0 || !ABase.FRelationProfesseurProfesseurGEP) return 0;
  const TCardinalDynArray profs =
      ABase.FRelationProfesseurProfesseurGEP->NumerosProfesseursDeProfesseurGEPNumero(AProfesseurGEP);
  return profs.empty() ? 0 : profs.front();
}

uint32_t correspondances::DisciplineDeDisciplineGEP(TBaseXiZYV& ABase, uint32_t ADisciplineGEP) {
  // This guard matters because an unlinked discipline holds 0 in NumeroDisciplineGEP: without it,
  // searching for 0 would return the first unlinked discipline as if it were a match.
  if (ADisciplineGEP == 0) return 0;
  // A linear scan that stops at the first discipline carrying the link, so if two disciplines
  // share a GEP discipline the earlier one in the list wins.
  for (uint32_t numero : Articles(ABase.FDiscipline)) {
    TypeDiscipline discipline;
    if (Lire(ABase.FDiscipline, numero, discipline) && discipline.NumeroDisciplineGEP == ADisciplineGEP) return numero;
  }
  return 0;
}

// The count is captured at construction, so the object has to exist before anything changes the
// number of weeks; built later, it would preserve the changed value.
TRestaurationNombreSemaines::TRestaurationNombreSemaines(TBaseXiZYV& ABase)
    : FBase(ABase), FNombreSemaines(NombreSemaines(ABase)) {}

TRestaurationNombreSemaines::~TRestaurationNombreSemaines() {
  // Nothing is written when the count is back to, or never left, the saved value. With 36 saved
  // and 38 found here, the service is called with 36; with 36 found, it is not called.
  if (NombreSemaines(FBase) == FNombreSemaines) return;
  // Obtaining the service and calling it both sit inside the try: a destructor is noexcept by
  // default, so an exception escaping from here would end the program.
  try {
    if (IPtr<IServiceParametresAnnee> service = FBase.GetService<IServiceParametresAnnee>())
      service->ModifierNombreSemaines(FNombreSemaines);
  } catch (...) {
    // A destructor lets nothing out; the week count then stays as the failing service left it.
  }
}

void CorrespondancesDisciplines(TBaseXiZYV& ABase) {
  TXiDiscipline* disciplines = ABase.FDiscipline;
  TXiDisciplineGEP* disciplinesGEP = ABase.FDisciplineGEP;
  if (!disciplines || !disciplinesGEP) return;
  IPtr<IServiceDiscipline> service = ABase.GetService<IServiceDiscipline>();
  for (uint32_t numero : disciplines->NumerosArticles()) {
    TypeDiscipline discipline;
    if (!disciplines->TryGet(numero, discipline)) continue;
    const std::string nom = discipline.Nom.VersChaine();
    TypeDisciplineGEP liee;
    // A link is kept only if its target still exists and still bears the same name. A number left
    // over from earlier data fails one of these tests and falls through to the search by name.
    if (discipline.NumeroDisciplineGEP != 0 && disciplinesGEP->TryGet(discipline.NumeroDisciplineGEP, liee) &&
        EgauxSansCasse(liee.Nom.VersChaine(), nom))
      continue;
    // The lookup positions the GEP table on the row it finds, so the current row number means
    // something only when it succeeded. A discipline linked to 5 whose name now belongs to row 8
    // gets 8; if no row has the name it gets 0, which removes the stale link.
    const uint32_t trouvee = AccederDisciplineGEPParNom(ABase, nom) ? disciplinesGEP->NumArticleCourant() : 0;
    // Equal numbers mean there is nothing to write, which also covers an unlinked discipline with
    // no counterpart (0 and 0).
    if (trouvee == discipline.NumeroDisciplineGEP || !service) continue;
    try {
      service->ModifierDisciplineGEP(numero, trouvee);
    } catch (...) {
      // Skipped: the next discipline goes on.
    }
  }
}

// Works in two passes: the first aligns the numerators of existing alternations with the GEP ones,
// the second creates alternations for the GEP codes that have none.
void CorrespondancesAlternances(TBaseXiZYV& ABase) {
  TXiAlternance* alternances = ABase.FAlternance;
  TXiAlternanceGEP* alternancesGEP = ABase.FAlternanceGEP;
  if (!alternances || !alternancesGEP) return;
  using O = TypeOrigineCreationAlternance;
  using F = TypeFrequencePlace;
  // Finds the first GEP alternation with exactly this code, case included, and answers 0 if there
  // is none.
  auto deCode = [&](const TypeChaineCourte3& ACode) -> uint32_t {
    for (uint32_t numero : alternancesGEP->NumerosArticles()) {
      TypeAlternanceGEP gep;
      if (Lire(alternancesGEP, numero, gep) && gep.Code == ACode) return numero;
    }
    return 0;
  };

  // The numerators follow the GEP alternation of the same code, but for a weekly one longer than the year.
  const std::string codeHebdomadaire = TexteTraduit("ZyvDeGepAlternanceH");
  // Read at the time of the call: within a run this is the count in force after
  // AppliquerNombreSemainesGEP, not the one saved for restoration.
  const uint32_t semaines = NombreSemaines(ABase);
  for (uint32_t numero : alternances->NumerosArticles()) {
    TypeAlternance alternance;
    TypeAlternanceGEP gep;
    if (!Lire(alternances, numero, alternance) || alternance.OrigineCreation == O::OCA_Vide ||
        !Lire(alternancesGEP, deCode(alternance.Code), gep))
      continue;
    // With 36 weeks in the year, a weekly GEP numerator of 38 is ignored and the alternation keeps
    // its own, while 34 would be copied. Other codes are copied even above 36. If the weekly code
    // has no translated text, the exception applies to no alternation.
    if (gep.Numerateur > semaines && !codeHebdomadaire.empty() && alternance.Code.VersChaine() == codeHebdomadaire)
      continue;
    if (gep.Numerateur == alternance.Numerateur) continue;
    AppelGarde<IServiceAlternance>(
        ABase, [&](IServiceAlternance& AService) { AService.ModifierNumerateur(numero, gep.Numerateur); });
  }

  // Each GEP alternation without a timetable one of its origin or code is made.
  struct TGenre {
    const char* Cle;
    O Origine;
    TypeChoixFrequencePlace Frequences;
  };
  // Associates the translated text of a GEP code with the origin and frequencies of the
  // alternation to create: H alone for the first, both fortnight halves for the second, and one
  // half each for the last two.
  const TGenre genres[] = {
      {"EVSDeGepAlternanceH", O::OCA_Pre_H, TypeChoixFrequencePlace{F::H}},
      {"EVSDeGepAlternanceQ", O::OCA_Pre_Q, TypeChoixFrequencePlace{F::QZ1, F::QZ2}},
      {"EVSDeGepAlternanceQ1", O::OCA_Pre_Q1, TypeChoixFrequencePlace{F::QZ1}},
      {"EVSDeGepAlternanceQ2", O::OCA_Pre_Q2, TypeChoixFrequencePlace{F::QZ2}},
  };
  for (uint32_t numero : alternancesGEP->NumerosArticles()) {
    TypeAlternanceGEP gep;
    if (!Lire(alternancesGEP, numero, gep)) continue;
    // These defaults hold for a GEP code that matches none of the four texts: it is created as a
    // user alternation with frequency H.
    O origine = O::OCA_Utilisateur;
    TypeChoixFrequencePlace frequences{F::H};
    for (const TGenre& genre : genres)
      if (const std::string texte = TexteTraduit(genre.Cle); !texte.empty() && gep.Code.VersChaine() == texte) {
        origine = genre.Origine;
        frequences = genre.Frequences;
        break;
      }
    // Either an alternation of the same origin or one of the same code is enough to prevent
    // creation. The origin is not searched for user alternations, since that value is not specific
    // to one GEP code: a single existing user alternation would otherwise block the creation of
    // the others.
    if ((origine != O::OCA_Utilisateur && alternances->NumeroParOrigineCreation(origine) != 0) ||
        alternances->NumeroParCode(gep.Code) != 0)
      continue;
    uint32_t cree = 0;
    AppelGarde<IServiceAlternance>(ABase, [&](IServiceAlternance& AService) {
      AService.Creer(origine, gep.Code.VersChaine(), gep.Numerateur, frequences, TypeDomaineHebdomadaire{}, cree);
    });
  }
}

// The first pass settles the GEP subject of each existing subject and marks it as processed; the
// second relies on those marks to find the GEP subjects nobody took. The two passes cannot be
// swapped without creating subjects for GEP rows that already have one.
void CorrespondancesMatieres(TBaseXiZYV& ABase) {
  TXiMatiere* matieres = ABase.FMatiere;
  TXiMatiereGEP* matieresGEP = ABase.FMatiereGEP;
  TXiRelationMatiereMatiereGEP* liens = ABase.FRelationMatiereMatiereGEP;
  if (!matieres || !matieresGEP || !liens) return;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  const bool parMatricule =
      ABase.FParametresGEP && ABase.FParametresGEP->VersionImportGEP() == TypeVersionImportGEP::GEP8NGM;

  // Creates the relation with the GEP subject's code and registration number beside its row
  // number. The mark follows only a successful creation, so a GEP subject whose link was refused
  // stays available to the second pass. The result tells whether the relation was made, not
  // whether the mark was written.
  auto lier = [&](uint32_t AMatiere, uint32_t AMatiereGEP) {
    TypeMatiereGEP gep;
    if (!Lire(matieresGEP, AMatiereGEP, gep)) return false;
    uint32_t cree = 0;
    if (!AppelGarde<IServiceRelationMatiereMatiereGEP>(ABase, [&](IServiceRelationMatiereMatiereGEP& AService) {
          AService.Creer(AMatiere, AMatiereGEP, gep.Code.VersChaine(), gep.Matricule.VersChaine(), cree);
        }))
      return false;
    AppelGarde<IServiceMatiereGEP>(ABase,
                                   [&](IServiceMatiereGEP& AService) { AService.ModifierTraite(AMatiereGEP, true); });
    return true;
  };
  // Collects copies of the relations with their numbers, so the deletions further down neither
  // disturb this scan nor invalidate the keys read from them.
  auto liensDe = [&](uint32_t AMatiere) {
    std::vector<std::pair<uint32_t, TypeRelationMatiereMatiereGEP>> trouves;
    for (uint32_t lien : liens->NumerosArticles()) {
      TypeRelationMatiereMatiereGEP relation;
      if (Lire(liens, lien, relation) && relation.NumeroMatiere == AMatiere) trouves.push_back({lien, relation});
    }
    return trouves;
  };

  for (uint32_t matiere : Articles(matieres)) {
    TypeMatiere article;
    if (!Lire(matieres, matiere, article)) continue;
    const auto existants = liensDe(matiere);
    // The target is settled before the old links are deleted, because they are what it is deduced
    // from. The direct link comes first, then the keys carried by the other links, then the
    // subject's own code.
    uint32_t gep = liens->NumeroMatiereGEPDeMatiereEtDEtablissement(matiere, etablissement);
    // Stops at the first link whose key finds a GEP subject in the current establishment. A link
    // belonging to another establishment, or whose GEP row is gone, can still supply its key here.
    for (size_t i = 0; gep == 0 && i < existants.size(); ++i) {
      const TypeRelationMatiereMatiereGEP& relation = existants[i].second;
      gep = parMatricule
                ? matieresGEP->NumeroArticleDEtablissementBaseEtMatricule(etablissement, relation.MatriculeMatiereGEP)
                : matieresGEP->NumeroArticleDEtablissementBaseEtCode(etablissement, relation.CodeMatiereGEP);
    }
    if (gep == 0)
      gep = matieresGEP->NumeroArticleDEtablissementBaseEtCode(etablissement, TypeChaineCourte6(article.Code));

    // Only links whose GEP subject can be read and belongs to the current establishment are
    // deleted; those of other establishments survive. A subject already linked to 12 here loses
    // that relation and gets a new one to 12 just below, which also marks 12 as processed.
    for (const auto& [lien, relation] : existants) {
      TypeMatiereGEP liee;
      if (Lire(matieresGEP, relation.NumeroMatiereGEP, liee) && liee.NumeroEtablissementBase == etablissement)
        AppelGarde<IServiceRelationMatiereMatiereGEP>(
            ABase, [&](IServiceRelationMatiereMatiereGEP& AService) { AService.Supprimer(lien); });
    }
    if (gep != 0) lier(matiere, gep);
  }

  // The GEP subjects left: a subject made from each, or the subject of its code and label.
  for (uint32_t gep : matieresGEP->NumerosArticles()) {
    TypeMatiereGEP article;
    // A GEP subject already marked when the function starts is skipped too, since nothing here
    // resets the marks.
    if (!Lire(matieresGEP, gep, article) || article.Traite || article.NumeroEtablissementBase != etablissement)
      continue;
    const std::string code = article.Code.VersChaine();
    const std::string libelle =
        article.Libelle.VersChaine().empty() ? article.LibelleLong.VersChaine() : article.Libelle.VersChaine();
    // Creation is attempted first, and a result of 0 means that it did not happen, which leads to
    // the search for an existing subject below.
    const uint32_t creee =
        AppelGardeCreation<IServiceMatiere>(ABase, *matieres, [&](IServiceMatiere& AService, uint32_t& ACree) {
          AService.Creer(libelle, code, 0, TXiMatiere::CouleurParDefaut, false, ACree);
        });
    if (creee != 0) {
      // The mark is set on a fresh copy of the created row and written straight to the table, so
      // the values the service gave to the other fields are kept.
      TypeMatiere nouvelle = matieres->Get(creee);
      nouvelle.EstExtraite = true;
      matieres->ModifierArticle(creee, nouvelle);
      // The constraint is added only once the link exists. The subject is passed twice because the
      // constraint sets it against itself.
      if (lier(creee, gep))
        AppelGarde<IServiceContrainteMatiereClasse>(ABase, [&](IServiceContrainteMatiereClasse& AService) {
          AService.InitialiserContrainteMatiere(creee, creee, TypeIncompatibiliteMatiereClasse::MemeJournee);
        });
      continue;
    }
    if (AccederMatiereParCodeEtLibelle(ABase, code, libelle)) {
      const uint32_t existante = matieres->NumArticleCourant();
      // An existing subject is taken only if it has no GEP subject here, so a link settled in the
      // first pass is not doubled. Otherwise the GEP subject stays unprocessed.
      if (liens->NumeroMatiereGEPDeMatiereEtDEtablissement(existante, etablissement) == 0) lier(existante, gep);
    }
  }
}

void CorrespondancesSalles(TBaseXiZYV& ABase) {
  TXiSalle* salles = ABase.FSalle;
  TXiSalleGEP* sallesGEP = ABase.FSalleGEP;
  if (!salles || !sallesGEP) return;
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  for (uint32_t numero : Articles(salles)) {
    TypeSalle salle;
    if (!Lire(salles, numero, salle)) continue;
    TypeSalleGEP liee;
    uint32_t trouvee = salle.NumeroSalleGEP;
    // When the linked GEP room still has the room's name, the search and the write are both
    // skipped, but the GEP room is still marked further down.
    if (!(Lire(sallesGEP, trouvee, liee) && EgauxSansCasse(liee.Nom.VersChaine(), salle.Nom))) {
      trouvee = 0;
      for (uint32_t gep : sallesGEP->NumerosArticles()) {
        TypeSalleGEP candidate;
        if (Lire(sallesGEP, gep, candidate) && EgauxSansCasse(candidate.Nom.VersChaine(), salle.Nom)) {
          trouvee = gep;
          break;
        }
      }
      // The service is called only if the number changes. If that call fails, the room is
      // abandoned before the marking, so a GEP room is not marked for a link that was not stored.
      // A room linked to 4 whose name is now found on 9 gets 9; with no match it gets 0 and marks
      // nothing.
      if (trouvee != salle.NumeroSalleGEP && !AppelGarde<IServiceSalle>(ABase, [&](IServiceSalle& AService) {
            AService.ModifierGEPSalle(numero, trouvee);
          }))
        continue;
    }
    // The marking call takes no number and acts on the current GEP room, hence the positioning
    // just before it.
    if (trouvee != 0 && sallesGEP->AccederParNumero(trouvee)) echanges->ModifierTraiteViaServiceSalleGEPCourant(true);
  }
}

void CorrespondancesMEF(TBaseXiZYV& ABase) {
  TXiMEF* mefs = ABase.FMEF;
  TXiMEFGEP* mefsGEP = ABase.FMEFGEP;
  if (!mefs || !mefsGEP) return;
  // Generic because it compares rows of two different types. Both codes must agree: a match on the
  // first code alone counts as a stale link.
  auto memes = [](const auto& A, const auto& B) {
    return EgauxSansCasse(A.Code.VersChaine(), B.Code.VersChaine()) &&
           EgauxSansCasse(A.Code2.VersChaine(), B.Code2.VersChaine());
  };
  for (uint32_t numero : Articles(mefs)) {
    TypeMEF mef;
    if (!Lire(mefs, numero, mef)) continue;
    TypeMEFGEP lie;
    if (Lire(mefsGEP, mef.NumeroMEFGEP, lie) && memes(lie, mef)) continue;
    // As for the disciplines, the current row number is read only after a successful lookup. A
    // failed one gives 0, which clears an outdated link.
    const uint32_t trouve =
        AccederMEFGEPParCodes(ABase, mef.Code.VersChaine(), mef.Code2.VersChaine()) ? mefsGEP->NumArticleCourant() : 0;
    if (trouve == mef.NumeroMEFGEP) continue;
    AppelGarde<IServiceMEF>(ABase, [&](IServiceMEF& AService) { AService.ModifierMEFGEP(numero, trouve); });
  }
}

void CorrespondancesModalites(TBaseXiZYV& ABase) {
  AppelGarde<IServiceModalite>(ABase, [](IServiceModalite& AService) { AService.TraiterCorrespondances(); });
}

// Depends on the current row of the course table, so a caller must position it first. Without a
// readable current course the answer is SansModalite; where the relations give nothing to choose
// from, the course's own modality comes back.
TypeModaliteDElection ModaliteElectionGEPDuCoursCourant(TBaseXiZYV& ABase) {
  TypeCours cours;
  const uint32_t numeroCours = ABase.FCours ? ABase.FCours->NumArticleCourant() : 0;
  if (!Lire(ABase.FCours, numeroCours, cours)) return TypeModaliteDElection::SansModalite;
  const TypeModaliteDElection propre = cours.ModaliteDElection;
  TXiRelationMatiereMEFGEP* relations = ABase.FRelationMatiereMEFGEP;
  TXiRelationDivisionMEFGEP* divisionsMEF = ABase.FRelationDivisionMEFGEP;
  if (!relations || relations->NumerosArticles().empty() || !divisionsMEF || !ABase.FRelationMatiereMatiereGEP)
    return propre;

  // One bit per election modality.
  using TypeEnsembleModalites = uint32_t;
  TypeEnsembleModalites intersection = 0;
  TypeEnsembleModalites reunion = 0;
  bool premiere = true;
  for (uint32_t classe : TRelationCoursRessource::ListeClassesDuCours(numeroCours, TypeDomaine::DomainePlein())) {
    TypeClasse article;
    if (!Lire(ABase.FClasse, classe, article) || article.NumeroDivisionGEP == 0) continue;
    const uint32_t matiereGEP = ABase.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(
        cours.NumeroMatiere, article.NumeroEtablissement);
    // Stays 0 when the class has no GEP subject or no matching relation. Such a class still
    // counts, and empties the intersection, unlike a class without a division, which was skipped
    // above.
    TypeEnsembleModalites modalites = 0;
    if (matiereGEP != 0) {
      const TCardinalDynArray mefs = divisionsMEF->NumerosMEFDeDivisionNumero(article.NumeroDivisionGEP);
      for (uint32_t numero : relations->NumerosArticlesDeMatiereNumero(matiereGEP)) {
        TypeRelationMatiereMEFGEP relation;
        // A relation counts only if its MEF is one of those of the class's division, so modalities
        // that the subject has for other MEF do not leak in.
        if (Lire(relations, numero, relation) && std::find(mefs.begin(), mefs.end(), relation.NumeroMEF) != mefs.end())
          modalites |= TypeEnsembleModalites{1} << static_cast<uint32_t>(relation.ModaliteDElection);
      }
    }
    // The first class sets the intersection instead of being combined with it; starting from 0,
    // the intersection would otherwise remain 0.
    intersection = premiere ? modalites : intersection & modalites;
    reunion |= modalites;
    premiere = false;
  }
  // If one class offers modalities 1 and 3 (binary 1010) and another only 3 (1000), the
  // intersection is 1000: a course with modality 1 is given 3. If the second offers only 2 (0100),
  // the intersection is empty and the union 1110 is used: a course with 1 keeps it, and one with 0
  // gets 1, the lowest bit.
  const TypeEnsembleModalites retenues = intersection != 0 ? intersection : reunion;
  if (retenues == 0 || (retenues >> static_cast<uint32_t>(propre) & 1) != 0) return propre;
  // The mask is not 0 at this point, so the count of trailing zeros is the position of a bit that
  // is really set.
  return static_cast<TypeModaliteDElection>(std::countr_zero(retenues));
}

void CorrespondancesModalitesElectionCours(TBaseXiZYV& ABase) {
  TXiCours* cours = ABase.FCours;
  if (!cours || !ABase.FRelationMatiereMatiereGEP) return;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  // The loop moves the current course, so the caller's position is saved here and restored after
  // the last course.
  cours->SauverCourant();
  for (uint32_t numero : Articles(cours)) {
    TypeCours article;
    // The positioning comes last in the condition, so the current row moves only for courses that
    // pass the other tests, and it is in place when ModaliteElectionGEPDuCoursCourant reads it.
    if (!Lire(cours, numero, article) || article.StatutCours != TypeStatutCours::EnseignementNormal ||
        article.Parente == TypeParenteCours::CoursPere ||
        ABase.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(article.NumeroMatiere,
                                                                                    etablissement) == 0 ||
        !cours->AccederParNumero(numero))
      continue;
    const TypeModaliteDElection choix = ModaliteElectionGEPDuCoursCourant(ABase);
    // The service is called for each course retained, even when the choice equals the modality it
    // already has.
    AppelGarde<IServiceCours>(
        ABase, [&](IServiceCours& AService) { return AService.ModifierMatiereEtModalite(numero, 0, choix); });
  }
  cours->RestaurerCourant();
}

void ExecuterCorrespondances(TBaseXiZYV& ABase, bool AAvecServices) {
  // The GEP constants' week count for the run; the year's own is put back on every way out.
  TRestaurationNombreSemaines semaines(ABase);
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  // Has to follow the construction of the restoration object, which must see the year's own count
  // first.
  echanges->AppliquerNombreSemainesGEP();
  const bool multi = EstMultiEtablissement(&ABase);
  // Splitting and group additions change the courses, so they precede the steps that read them,
  // and the headcounts are recomputed once both are done.
  if (AAvecServices) {
    echanges->FractionnerCoursPourServices(false, multi);
    echanges->AjouterGroupesAuxCours(true, true, multi);
    RecalculerEffectifs();
  }
  // The order carries dependencies. Disciplines precede teachers, since DisciplineDeDisciplineGEP
  // reads the links they write. Subjects and divisions precede the election modalities, which are
  // computed from the GEP subject of the course and the GEP divisions of its classes.
  CorrespondancesAlternances(ABase);
  CorrespondancesDisciplines(ABase);
  CorrespondancesSalles(ABase);
  CorrespondancesMEF(ABase);
  CorrespondancesModalites(ABase);
  CorrespondancesProfesseurs(ABase);
  CorrespondancesMatieres(ABase);
  CorrespondancesDivisions(ABase);
  CorrespondancesGroupes(ABase);
  CorrespondancesModalitesElectionCours(ABase);
  if (AAvecServices) {
    // The previous table is released before a new one is created and filled, so the matching below
    // works on rows built from the courses as they now stand. The exact matching runs first,
    // leaving the broader passes only what it could not settle.
    LibererTableServicesEVS();
    CreerTableServicesEVS();
    RemplirTableServicesEVS(multi);
    ReinitialiserServicesGEP(ABase);
    ApparierServicesEVSExacts(ABase);
    ApparierCoursDesClasses(ABase);
    ApparierCoursDesGroupes(ABase);
    FusionnerServicesEVS(ABase);
    ApparierServicesEVS(ABase, multi);
    CorrespondanceGroupeParNom(ABase);
    ViderSelectionAffichageListe(AffichageListeServices);
    ActualiserAffichageListe(AffichageListeServices);
  }
  // Tested outside the services block, so this check depends on the import mode alone. It comes
  // last in order to see the links and groups the earlier steps produced.
  if (echanges->ModeImportGEP() == ModeImportVerificationPrecisions) {
    UniqueObjet<TOptionsVerification> options(
        Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection}, false));
    // The verifier receives a plain pointer; the options stay owned by this block and are released
    // at its end.
    TVerificateurCours::VerifierPrecisionsDeGroupeDeTousLesCours(&ABase, options.get());
  }
}

// The immediate path returns without touching the general list displays, so a caller choosing it
// has to refresh them if needed. With services, the service list is refreshed on both paths, by
// the run itself.
void EtablirCorrespondances(TBaseXiZYV& ABase, bool AAvecServices, bool AImmediatement) {
  if (AImmediatement) {
    ExecuterCorrespondances(ABase, AAvecServices);
    return;
  }
  // The lambda captures the base and the flag by reference, so both must remain alive while the
  // window executes it.
  Patienter(TexteCorrespondanceEnCours, [&] { ExecuterCorrespondances(ABase, AAvecServices); });
  ViderSelectionsAffichagesListes();
  ActualiserListesAffichageCourant();
}

}  // namespace nv
