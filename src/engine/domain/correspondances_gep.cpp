#include "engine/domain/correspondances_gep.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <string>
#include <tuple>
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

namespace {

using G = TypeGenreRessource;

// The bits of the import mode under which the teachers are left as they are.
inline constexpr uint32_t ModesImportSansProfesseurs = 0x10 | 0x20 | 0x80;
// The import mode that asks for the group precisions of every course to be checked with correction.
inline constexpr uint32_t ModeImportVerificationPrecisions = 2;
// The national modality of a course without a modality of its own (number 0 or 1).
inline constexpr const char* CodeModaliteGEPGenerale = "CG";
inline constexpr const char* TexteCorrespondanceEnCours = "Correspondance en cours ...";
// The list display of the services, cleared and refreshed once they are matched.
inline constexpr uint32_t AffichageListeServices = 7;

uint32_t NombreSemaines(TBaseXiZYV& ABase) {
  return ABase.FParametresAnnee ? ABase.FParametresAnnee->NombreSemaines() : 0;
}

// The reserved empty article of a table that has one; 0 otherwise.
template <class TTable>
uint32_t NumeroArticleReserve(TTable* ATable) {
  if constexpr (requires { ATable->NumeroArticleVide(); })
    return ATable ? ATable->NumeroArticleVide() : 0;
  else
    return 0;
}

// The articles of a table in creation order, its reserved one left out; empty for a missing table.
template <class TTable>
std::vector<uint32_t> Articles(TTable* ATable) {
  std::vector<uint32_t> numeros;
  if (!ATable) return numeros;
  const uint32_t reserve = NumeroArticleReserve(ATable);
  for (uint32_t numero : ATable->NumerosArticles())
    if (numero != reserve) numeros.push_back(numero);
  return numeros;
}

template <class TTable, class TArticle>
bool Lire(TTable* ATable, uint32_t ANumero, TArticle& AArticle) {
  return ATable && ANumero != 0 && ATable->TryGet(ANumero, AArticle);
}

// An establishment takes part in the run: the current one always, another when the running import
// selected it.
bool EtablissementParticipe(IEchangesGEPMoteur& AEchanges, uint32_t AEtablissement, uint32_t ACourant) {
  return AEtablissement == ACourant || AEchanges.EtablissementParticipeAImport(AEtablissement, -1);
}

bool ModifierDivisionGEPClasse(TBaseXiZYV& ABase, uint32_t AClasse, uint32_t ADivisionGEP) {
  return AppelGarde<IServiceClasse>(
      ABase, [&](IServiceClasse& AService) { AService.ModifierDivisionGEP(AClasse, ADivisionGEP); });
}

bool ModifierTraiteDivisionGEP(TBaseXiZYV& ABase, uint32_t ADivisionGEP, bool ATraite) {
  return AppelGarde<IServiceDivisionGEP>(
      ABase, [&](IServiceDivisionGEP& AService) { AService.ModifierTraite(ADivisionGEP, ATraite); });
}

bool ModifierTraiteGroupeGEP(TBaseXiZYV& ABase, uint32_t AGroupeGEP) {
  return AppelGarde<IServiceGroupeGEP>(ABase,
                                       [&](IServiceGroupeGEP& AService) { AService.ModifierTraite(AGroupeGEP, true); });
}

bool ModifierTraiteServiceGEP(TBaseXiZYV& ABase, uint32_t AServiceGEP, bool ATraite) {
  return AppelGarde<IServiceServiceGEP>(
      ABase, [&](IServiceServiceGEP& AService) { AService.ModifierTraite(AServiceGEP, ATraite); });
}

// The classes and class parts that make up a group.
struct TComposantesGroupe {
  std::vector<uint32_t> Classes;
  std::vector<uint32_t> Parties;
};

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
    if (Lire(ABase.FClasse, classe, article)) ModifierDivisionGEPClasse(ABase, classe, article.NumeroDivisionGEP);
  }
  for (uint32_t partie : composantes.Parties) {
    TypePartieDeClasse article;
    if (Lire(ABase.FPartieDeClasse, partie, article))
      AppelServicePartieDeClasse_ModifierDivisionGEP(ABase, partie, article.NumeroDivisionGEP);
  }
}

// The division links of the group's classes and parts that name no GEP division set to 0.
void EffacerDivisionsComposantesSansNom(TBaseXiZYV& ABase, uint32_t AGroupe) {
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

// The group linked to the GEP group, its components' division links written again, the GEP group
// marked processed.
void LierGroupeAuGroupeGEP(TBaseXiZYV& ABase, uint32_t AGroupe, uint32_t AGroupeGEP) {
  ReecrireDivisionsComposantes(ABase, AGroupe);
  AppelServiceGroupe_ModifierGEPGroupe(ABase, AGroupe, AGroupeGEP);
  ModifierTraiteGroupeGEP(ABase, AGroupeGEP);
}

// The GEP teacher of the teacher in the establishment; 0 when none (or when a link is dangling).
uint32_t ProfesseurGEPDuProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur, uint32_t AEtablissement) {
  if (!ABase.FRelationProfesseurProfesseurGEP) return 0;
  try {
    return ABase.FRelationProfesseurProfesseurGEP->NumeroProfesseurGEPDeProfesseurEtDEtablissementBase(AProfesseur,
                                                                                                       AEtablissement);
  } catch (...) {
    return 0;
  }
}

// The first timetable teacher linked to the GEP teacher; 0 when none.
uint32_t ProfesseurDuProfesseurGEP(TBaseXiZYV& ABase, uint32_t AProfesseurGEP) {
  if (AProfesseurGEP == 0 || !ABase.FRelationProfesseurProfesseurGEP) return 0;
  const TCardinalDynArray profs =
      ABase.FRelationProfesseurProfesseurGEP->NumerosProfesseursDeProfesseurGEPNumero(AProfesseurGEP);
  return profs.empty() ? 0 : profs.front();
}

// The timetable discipline linked to the GEP discipline; 0 when none.
uint32_t DisciplineDeDisciplineGEP(TBaseXiZYV& ABase, uint32_t ADisciplineGEP) {
  if (ADisciplineGEP == 0) return 0;
  for (uint32_t numero : Articles(ABase.FDiscipline)) {
    TypeDiscipline discipline;
    if (Lire(ABase.FDiscipline, numero, discipline) && discipline.NumeroDisciplineGEP == ADisciplineGEP) return numero;
  }
  return 0;
}

}  // namespace

TRestaurationNombreSemaines::TRestaurationNombreSemaines(TBaseXiZYV& ABase)
    : FBase(ABase), FNombreSemaines(NombreSemaines(ABase)) {}

TRestaurationNombreSemaines::~TRestaurationNombreSemaines() {
  if (NombreSemaines(FBase) == FNombreSemaines) return;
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
    if (discipline.NumeroDisciplineGEP != 0 && disciplinesGEP->TryGet(discipline.NumeroDisciplineGEP, liee) &&
        EgauxSansCasse(liee.Nom.VersChaine(), nom))
      continue;
    const uint32_t trouvee = AccederDisciplineGEPParNom(ABase, nom) ? disciplinesGEP->NumArticleCourant() : 0;
    if (trouvee == discipline.NumeroDisciplineGEP || !service) continue;
    try {
      service->ModifierDisciplineGEP(numero, trouvee);
    } catch (...) {
      // Skipped: the next discipline goes on.
    }
  }
}

void CorrespondancesAlternances(TBaseXiZYV& ABase) {
  TXiAlternance* alternances = ABase.FAlternance;
  TXiAlternanceGEP* alternancesGEP = ABase.FAlternanceGEP;
  if (!alternances || !alternancesGEP) return;
  using O = TypeOrigineCreationAlternance;
  using F = TypeFrequencePlace;
  auto deCode = [&](const TypeChaineCourte3& ACode) -> uint32_t {
    for (uint32_t numero : alternancesGEP->NumerosArticles()) {
      TypeAlternanceGEP gep;
      if (Lire(alternancesGEP, numero, gep) && gep.Code == ACode) return numero;
    }
    return 0;
  };

  // The numerators follow the GEP alternation of the same code, but for a weekly one longer than the year.
  const std::string codeHebdomadaire = TexteTraduit("ZyvDeGepAlternanceH");
  const uint32_t semaines = NombreSemaines(ABase);
  for (uint32_t numero : alternances->NumerosArticles()) {
    TypeAlternance alternance;
    TypeAlternanceGEP gep;
    if (!Lire(alternances, numero, alternance) || alternance.OrigineCreation == O::OCA_Vide ||
        !Lire(alternancesGEP, deCode(alternance.Code), gep))
      continue;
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
  const TGenre genres[] = {
      {"EVSDeGepAlternanceH", O::OCA_Pre_H, TypeChoixFrequencePlace{F::H}},
      {"EVSDeGepAlternanceQ", O::OCA_Pre_Q, TypeChoixFrequencePlace{F::QZ1, F::QZ2}},
      {"EVSDeGepAlternanceQ1", O::OCA_Pre_Q1, TypeChoixFrequencePlace{F::QZ1}},
      {"EVSDeGepAlternanceQ2", O::OCA_Pre_Q2, TypeChoixFrequencePlace{F::QZ2}},
  };
  for (uint32_t numero : alternancesGEP->NumerosArticles()) {
    TypeAlternanceGEP gep;
    if (!Lire(alternancesGEP, numero, gep)) continue;
    O origine = O::OCA_Utilisateur;
    TypeChoixFrequencePlace frequences{F::H};
    for (const TGenre& genre : genres)
      if (const std::string texte = TexteTraduit(genre.Cle); !texte.empty() && gep.Code.VersChaine() == texte) {
        origine = genre.Origine;
        frequences = genre.Frequences;
        break;
      }
    if ((origine != O::OCA_Utilisateur && alternances->NumeroParOrigineCreation(origine) != 0) ||
        alternances->NumeroParCode(gep.Code) != 0)
      continue;
    uint32_t cree = 0;
    AppelGarde<IServiceAlternance>(ABase, [&](IServiceAlternance& AService) {
      AService.Creer(origine, gep.Code.VersChaine(), gep.Numerateur, frequences, TypeDomaineHebdomadaire{}, cree);
    });
  }
}

void CorrespondancesMatieres(TBaseXiZYV& ABase) {
  TXiMatiere* matieres = ABase.FMatiere;
  TXiMatiereGEP* matieresGEP = ABase.FMatiereGEP;
  TXiRelationMatiereMatiereGEP* liens = ABase.FRelationMatiereMatiereGEP;
  if (!matieres || !matieresGEP || !liens) return;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  const bool parMatricule =
      ABase.FParametresGEP && ABase.FParametresGEP->VersionImportGEP() == TypeVersionImportGEP::GEP8NGM;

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
    uint32_t gep = liens->NumeroMatiereGEPDeMatiereEtDEtablissement(matiere, etablissement);
    for (size_t i = 0; gep == 0 && i < existants.size(); ++i) {
      const TypeRelationMatiereMatiereGEP& relation = existants[i].second;
      gep = parMatricule
                ? matieresGEP->NumeroArticleDEtablissementBaseEtMatricule(etablissement, relation.MatriculeMatiereGEP)
                : matieresGEP->NumeroArticleDEtablissementBaseEtCode(etablissement, relation.CodeMatiereGEP);
    }
    if (gep == 0)
      gep = matieresGEP->NumeroArticleDEtablissementBaseEtCode(etablissement, TypeChaineCourte6(article.Code));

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
    if (!Lire(matieresGEP, gep, article) || article.Traite || article.NumeroEtablissementBase != etablissement)
      continue;
    const std::string code = article.Code.VersChaine();
    const std::string libelle =
        article.Libelle.VersChaine().empty() ? article.LibelleLong.VersChaine() : article.Libelle.VersChaine();
    const uint32_t creee =
        AppelGardeCreation<IServiceMatiere>(ABase, *matieres, [&](IServiceMatiere& AService, uint32_t& ACree) {
          AService.Creer(libelle, code, 0, TXiMatiere::CouleurParDefaut, false, ACree);
        });
    if (creee != 0) {
      TypeMatiere nouvelle = matieres->Get(creee);
      nouvelle.EstExtraite = true;
      matieres->ModifierArticle(creee, nouvelle);
      if (lier(creee, gep))
        AppelGarde<IServiceContrainteMatiereClasse>(ABase, [&](IServiceContrainteMatiereClasse& AService) {
          AService.InitialiserContrainteMatiere(creee, creee, TypeIncompatibiliteMatiereClasse::MemeJournee);
        });
      continue;
    }
    if (AccederMatiereParCodeEtLibelle(ABase, code, libelle)) {
      const uint32_t existante = matieres->NumArticleCourant();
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
    if (!(Lire(sallesGEP, trouvee, liee) && EgauxSansCasse(liee.Nom.VersChaine(), salle.Nom))) {
      trouvee = 0;
      for (uint32_t gep : sallesGEP->NumerosArticles()) {
        TypeSalleGEP candidate;
        if (Lire(sallesGEP, gep, candidate) && EgauxSansCasse(candidate.Nom.VersChaine(), salle.Nom)) {
          trouvee = gep;
          break;
        }
      }
      if (trouvee != salle.NumeroSalleGEP && !AppelGarde<IServiceSalle>(ABase, [&](IServiceSalle& AService) {
            AService.ModifierGEPSalle(numero, trouvee);
          }))
        continue;
    }
    if (trouvee != 0 && sallesGEP->AccederParNumero(trouvee)) echanges->ModifierTraiteViaServiceSalleGEPCourant(true);
  }
}

void CorrespondancesMEF(TBaseXiZYV& ABase) {
  TXiMEF* mefs = ABase.FMEF;
  TXiMEFGEP* mefsGEP = ABase.FMEFGEP;
  if (!mefs || !mefsGEP) return;
  auto memes = [](const auto& A, const auto& B) {
    return EgauxSansCasse(A.Code.VersChaine(), B.Code.VersChaine()) &&
           EgauxSansCasse(A.Code2.VersChaine(), B.Code2.VersChaine());
  };
  for (uint32_t numero : Articles(mefs)) {
    TypeMEF mef;
    if (!Lire(mefs, numero, mef)) continue;
    TypeMEFGEP lie;
    if (Lire(mefsGEP, mef.NumeroMEFGEP, lie) && memes(lie, mef)) continue;
    const uint32_t trouve =
        AccederMEFGEPParCodes(ABase, mef.Code.VersChaine(), mef.Code2.VersChaine()) ? mefsGEP->NumArticleCourant() : 0;
    if (trouve == mef.NumeroMEFGEP) continue;
    AppelGarde<IServiceMEF>(ABase, [&](IServiceMEF& AService) { AService.ModifierMEFGEP(numero, trouve); });
  }
}

void CorrespondancesModalites(TBaseXiZYV& ABase) {
  AppelGarde<IServiceModalite>(ABase, [](IServiceModalite& AService) { AService.TraiterCorrespondances(); });
}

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
    TypeEnsembleModalites modalites = 0;
    if (matiereGEP != 0) {
      const TCardinalDynArray mefs = divisionsMEF->NumerosMEFDeDivisionNumero(article.NumeroDivisionGEP);
      for (uint32_t numero : relations->NumerosArticlesDeMatiereNumero(matiereGEP)) {
        TypeRelationMatiereMEFGEP relation;
        if (Lire(relations, numero, relation) && std::find(mefs.begin(), mefs.end(), relation.NumeroMEF) != mefs.end())
          modalites |= TypeEnsembleModalites{1} << static_cast<uint32_t>(relation.ModaliteDElection);
      }
    }
    intersection = premiere ? modalites : intersection & modalites;
    reunion |= modalites;
    premiere = false;
  }
  const TypeEnsembleModalites retenues = intersection != 0 ? intersection : reunion;
  if (retenues == 0 || (retenues >> static_cast<uint32_t>(propre) & 1) != 0) return propre;
  return static_cast<TypeModaliteDElection>(std::countr_zero(retenues));
}

void CorrespondancesModalitesElectionCours(TBaseXiZYV& ABase) {
  TXiCours* cours = ABase.FCours;
  if (!cours || !ABase.FRelationMatiereMatiereGEP) return;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  cours->SauverCourant();
  for (uint32_t numero : Articles(cours)) {
    TypeCours article;
    if (!Lire(cours, numero, article) || article.StatutCours != TypeStatutCours::EnseignementNormal ||
        article.Parente == TypeParenteCours::CoursPere ||
        ABase.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(article.NumeroMatiere,
                                                                                    etablissement) == 0 ||
        !cours->AccederParNumero(numero))
      continue;
    const TypeModaliteDElection choix = ModaliteElectionGEPDuCoursCourant(ABase);
    AppelGarde<IServiceCours>(
        ABase, [&](IServiceCours& AService) { return AService.ModifierMatiereEtModalite(numero, 0, choix); });
  }
  cours->RestaurerCourant();
}

void CorrespondancesProfesseurs(TBaseXiZYV& ABase) {
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  if ((echanges->ModeImportGEP() & ModesImportSansProfesseurs) != 0) return;
  TXiProfesseur* profs = ABase.FProfesseur;
  TXiProfesseurGEP* profsGEP = ABase.FProfesseurGEP;
  TXiRelationProfesseurProfesseurGEP* liens = ABase.FRelationProfesseurProfesseurGEP;
  if (!profs || !profsGEP || !liens) return;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);

  // An individual number already linked to some teacher of the establishment.
  auto individuLie = [&](const TypeChaineCourte10& AIndividu) {
    for (uint32_t lien : liens->NumerosArticles()) {
      TypeRelationProfesseurProfesseurGEP relation;
      TypeProfesseurGEP gep;
      if (Lire(liens, lien, relation) && relation.NumeroIndividuGEP == AIndividu &&
          Lire(profsGEP, relation.NumeroProfesseurGEP, gep) && gep.NumeroEtablissementBase == etablissement)
        return true;
    }
    return false;
  };
  auto lier = [&](uint32_t AProfesseur, uint32_t AProfesseurGEP, const TypeProfesseurGEP& AGEP) {
    uint32_t cree = 0;
    return AppelGarde<IServiceRelationProfesseurProfesseurGEP>(
        ABase, [&](IServiceRelationProfesseurProfesseurGEP& AService) {
          AService.Creer(AProfesseur, AProfesseurGEP, AGEP.NumeroIndividu.VersChaine(), cree);
        });
  };
  auto marquer = [&](uint32_t AProfesseurGEP) {
    AppelGarde<IServiceProfesseurGEP>(
        ABase, [&](IServiceProfesseurGEP& AService) { AService.ModifierTraite(AProfesseurGEP, true); });
  };
  auto supprimerLien = [&](uint32_t ALien) {
    AppelGarde<IServiceRelationProfesseurProfesseurGEP>(
        ABase, [&](IServiceRelationProfesseurProfesseurGEP& AService) { AService.Supprimer(ALien); });
  };

  // Name order.
  std::vector<std::pair<std::pair<std::string, std::string>, uint32_t>> parNom;
  for (uint32_t numero : Articles(profs)) {
    TypeProfesseur prof;
    if (Lire(profs, numero, prof)) parNom.push_back({{prof.Nom.VersChaine(), prof.Prenom.VersChaine()}, numero});
  }
  std::sort(parNom.begin(), parNom.end());

  for (const auto& [nom, numero] : parNom) {
    uint32_t gep = ProfesseurGEPDuProfesseur(ABase, numero, etablissement);
    const uint32_t lienSansGEP = liens->NumeroArticleDeProfesseurEtProfesseurGEP(numero, 0);
    TypeRelationProfesseurProfesseurGEP relationSansGEP;
    if (gep == 0 && Lire(liens, lienSansGEP, relationSansGEP))
      gep = profsGEP->NumeroArticleDEtablissementEtNumeroIndividu(etablissement, relationSansGEP.NumeroIndividuGEP);
    bool parNomPrenom = false;
    if (gep == 0) {
      for (uint32_t candidat : profsGEP->NumerosArticles()) {
        TypeProfesseurGEP article;
        if (Lire(profsGEP, candidat, article) && article.NumeroEtablissementBase == etablissement &&
            article.Nom.VersChaine() == nom.first && article.Prenom.VersChaine() == nom.second &&
            !individuLie(article.NumeroIndividu)) {
          gep = candidat;
          parNomPrenom = true;
          break;
        }
      }
    }
    if (parNomPrenom && profsGEP->AccederParNumero(gep)) {
      const uint32_t civilite = AccederCiviliteDuProfesseurGEPCourant(ABase);
      AppelGarde<IServiceProfesseur>(
          ABase, [&](IServiceProfesseur& AService) { AService.ModifierCivilite(numero, civilite); });
    }

    // The teacher's link in the establishment goes; the one found is made anew.
    for (uint32_t lien : liens->NumerosArticlesDeProfesseurNumero(numero)) {
      TypeRelationProfesseurProfesseurGEP relation;
      TypeProfesseurGEP lie;
      if (Lire(liens, lien, relation) && Lire(profsGEP, relation.NumeroProfesseurGEP, lie) &&
          lie.NumeroEtablissementBase == etablissement)
        supprimerLien(lien);
    }
    TypeProfesseurGEP article;
    if (Lire(profsGEP, gep, article)) {
      lier(numero, gep, article);
      if (article.NumeroDiscipline != 0) {
        uint32_t discipline = DisciplineDeDisciplineGEP(ABase, article.NumeroDiscipline);
        TypeDisciplineGEP disciplineGEP;
        if (discipline == 0 && Lire(ABase.FDisciplineGEP, article.NumeroDiscipline, disciplineGEP) &&
            ABase.FDiscipline) {
          TypeDiscipline modele;
          ABase.FDiscipline->InitialiserArticle(modele);
          modele.Nom = disciplineGEP.Nom.VersChaine();
          modele.NumeroDisciplineGEP = article.NumeroDiscipline;
          discipline = AppelGardeCreation<IServiceDiscipline>(
              ABase, *ABase.FDiscipline,
              [&](IServiceDiscipline& AService, uint32_t& ACree) { return AService.CreerSurModele(modele, ACree); });
        }
        if (discipline != 0)
          AppelGarde<IServiceProfesseur>(
              ABase, [&](IServiceProfesseur& AService) { AService.ModifierDiscipline(numero, discipline); });
      }
      marquer(gep);
    }
    // A link without GEP teacher that is still there goes.
    if (const uint32_t reste = liens->NumeroArticleDeProfesseurEtProfesseurGEP(numero, 0); reste != 0)
      supprimerLien(reste);
  }

  // The GEP teachers left, linked to a teacher of the same name without a link in the establishment.
  for (uint32_t gep : profsGEP->NumerosArticles()) {
    TypeProfesseurGEP article;
    if (!Lire(profsGEP, gep, article) || article.Traite || article.NumeroEtablissementBase != etablissement) continue;
    if (!AccederProfesseurParNomPrenom(ABase, article.Nom, article.Prenom)) continue;
    const uint32_t prof = profs->NumArticleCourant();
    if (ProfesseurGEPDuProfesseur(ABase, prof, etablissement) != 0) continue;
    if (lier(prof, gep, article)) marquer(gep);
  }

  // The links whose GEP teacher no longer exists.
  TCardinalDynArray orphelins;
  for (uint32_t lien : liens->NumerosArticles()) {
    TypeRelationProfesseurProfesseurGEP relation;
    if (Lire(liens, lien, relation) && relation.NumeroProfesseurGEP != 0 &&
        !profsGEP->GetArticle(relation.NumeroProfesseurGEP))
      orphelins.push_back(lien);
  }
  AppelGardeTableau<IServiceRelationProfesseurProfesseurGEP>(
      ABase, orphelins, [&](IServiceRelationProfesseurProfesseurGEP& AService) {
        return AService.SupprimerTableau(orphelins, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
      });
}

uint32_t CorrespondancesDivisions(TBaseXiZYV& ABase) {
  TXiClasse* classes = ABase.FClasse;
  TXiDivisionGEP* divisions = ABase.FDivisionGEP;
  if (!classes || !divisions) return 0;
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  const uint32_t courant = NumeroEtablissementCourant(ABase);
  auto participe = [&](uint32_t AEtablissement) { return EtablissementParticipe(*echanges, AEtablissement, courant); };

  TCardinalDynArray aReprendre;
  for (uint32_t division : divisions->NumerosArticles()) {
    TypeDivisionGEP article;
    if (Lire(divisions, division, article) && participe(article.NumeroEtablissementBase))
      aReprendre.push_back(division);
  }
  AppelGardeTableau<IServiceDivisionGEP>(ABase, aReprendre, [&](IServiceDivisionGEP& AService) {
    return AService.ModifierTraiteTableau(aReprendre, false, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });

  auto nomDeclare = [&](const TypeChaineCourte16& ANom) {
    for (uint32_t autre : classes->NumerosArticles()) {
      TypeClasse article;
      if (Lire(classes, autre, article) && article.NomDivisionGEP == ANom) return true;
    }
    return false;
  };
  for (uint32_t classe : Articles(classes)) {
    TypeClasse article;
    if (!Lire(classes, classe, article) || !participe(article.NumeroEtablissement)) continue;
    uint32_t trouvee = 0;
    if (!article.NomDivisionGEP.VersChaine().empty()) {
      trouvee = divisions->NumeroArticleDeEtablissementBaseNomEtPartie(article.NumeroEtablissement,
                                                                       article.NomDivisionGEP.VersChaine(), false);
    } else if (!nomDeclare(TypeChaineCourte16(article.Nom.VersChaine()))) {
      trouvee = divisions->NumeroArticleDeEtablissementBaseNomEtPartie(article.NumeroEtablissement,
                                                                       article.Nom.VersChaine(), false);
    }
    if (ModifierDivisionGEPClasse(ABase, classe, trouvee) && trouvee != 0)
      ModifierTraiteDivisionGEP(ABase, trouvee, true);
  }

  for (uint32_t partie : Articles(ABase.FPartieDeClasse)) {
    TypePartieDeClasse article;
    TypeClasse classe;
    if (!Lire(ABase.FPartieDeClasse, partie, article) || !Lire(classes, article.NumeroClasse, classe) ||
        !participe(classe.NumeroEtablissement))
      continue;
    const uint32_t trouvee = article.NomDivisionGEP.VersChaine().empty()
                                 ? 0
                                 : divisions->NumeroArticleDeEtablissementBaseNomEtPartie(
                                       classe.NumeroEtablissement, article.NomDivisionGEP.VersChaine(), true);
    AppelServicePartieDeClasse_ModifierDivisionGEP(ABase, partie, trouvee);
  }

  // The divisions left: to the class of their name that has none, in their establishment.
  uint32_t nonAppariees = 0;
  for (uint32_t division : aReprendre) {
    TypeDivisionGEP article;
    if (!Lire(divisions, division, article) || article.Traite) continue;
    bool liee = false;
    if (!article.Partie) {
      const std::string nom(Rogner(article.Nom.VersChaine()));
      for (uint32_t classe : Articles(classes)) {
        TypeClasse candidate;
        if (Lire(classes, classe, candidate) && candidate.NumeroDivisionGEP == 0 &&
            candidate.NumeroEtablissement == article.NumeroEtablissementBase && candidate.Nom.VersChaine() == nom) {
          liee = ModifierDivisionGEPClasse(ABase, classe, division);
          if (liee) ModifierTraiteDivisionGEP(ABase, division, true);
          break;
        }
      }
    }
    if (!liee && !article.Partie) ++nonAppariees;
  }
  return nonAppariees;
}

void CorrespondanceGroupeCourant(TBaseXiZYV& ABase) {
  TXiGroupe* groupes = ABase.FGroupe;
  TXiGroupeGEP* groupesGEP = ABase.FGroupeGEP;
  if (!groupes || !groupes->NumArticleCourant()) return;
  const uint32_t groupe = groupes->NumArticleCourant();
  TypeGroupe article;
  if (!Lire(groupes, groupe, article) || article.NomGroupeGEP.VersChaine().empty()) return;
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  const uint32_t courant = NumeroEtablissementCourant(ABase);

  // Each establishment base in number order gives its outcome; a match stands whatever the others say.
  uint32_t apparie = 0;
  bool desaccord = false;
  for (uint32_t etablissement : Articles(ABase.FEtablissementBase)) {
    if (!groupesGEP || !EtablissementParticipe(*echanges, etablissement, courant)) continue;
    const uint32_t groupeGEP =
        groupesGEP->NumeroArticleDEtablissementBaseEtNom(etablissement, TypeChaineCourte16(article.NomGroupeGEP));
    if (groupeGEP == 0) continue;
    if (echanges->GroupeCorrespondAuGroupeGEP(groupe, groupeGEP)) {
      apparie = groupeGEP;
      break;
    }
    desaccord = true;
  }
  if (apparie != 0) {
    LierGroupeAuGroupeGEP(ABase, groupe, apparie);
    return;
  }
  if (desaccord) EffacerDivisionsComposantesSansNom(ABase, groupe);
  if (article.NumeroGroupeGEP != 0) AppelServiceGroupe_ModifierGEPGroupe(ABase, groupe, 0);
}

void CorrespondancesGroupes(TBaseXiZYV& ABase) {
  if (!ABase.FGroupe) return;
  ABase.FGroupe->SauverCourant();
  for (uint32_t groupe : Articles(ABase.FGroupe))
    if (ABase.FGroupe->AccederParNumero(groupe)) CorrespondanceGroupeCourant(ABase);
  ABase.FGroupe->RestaurerCourant();
}

void ReinitialiserServicesGEP(TBaseXiZYV& ABase) {
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  if (ABase.FServiceGEP) {
    TCardinalDynArray services;
    for (uint32_t service : ABase.FServiceGEP->NumerosArticles()) {
      TypeServiceGEP article;
      if (Lire(ABase.FServiceGEP, service, article) && article.NumeroEtablissement == etablissement && article.Traite)
        services.push_back(service);
    }
    for (uint32_t service : services) ModifierTraiteServiceGEP(ABase, service, false);
  }
  if (TXiServiceEVS* table = ServicesEVS(ABase).Table())
    for (uint32_t ligne : table->NumerosArticles())
      if (table->AccederParNumero(ligne)) {
        table->ArticleCourant().NumeroServiceGenere = 0;
        table->ArticleCourant().NumeroServiceGEP = 0;
        table->ModifierArticleCourant();
      }
}

namespace {

// The kind and number a service row holds for the group of a GEP service; false when no timetable group
// or class stands for it.
bool GroupeDeLigne(TBaseXiZYV& ABase, const TypeServiceGEP& AService, TypeGenreGroupe& AGenre, uint32_t& AGroupe) {
  if (EstDonneAUnGroupe(AService)) {
    AGenre = TypeGenreGroupe::GroupeGEP;
    AGroupe = AService.NumeroGroupe;
    return ABase.FGroupe && !ABase.FGroupe->NumerosArticlesDeGroupeGEPNumero(AService.NumeroGroupe).empty();
  }
  AGenre = TypeGenreGroupe::DivisionGEP;
  AGroupe = AService.NumeroGroupe;
  return ABase.FClasse && !ABase.FClasse->NumerosArticlesDeDivisionGEPNumero(AService.NumeroGroupe).empty();
}

// The GEP kind of a row's group; false for a row on a timetable group or class.
bool GenreGEPDeLigne(const TypeServiceEVS& ALigne, TypeGenreGroupeServiceGEP& AGenre) {
  if (ALigne.GenreGroupe == TypeGenreGroupe::GroupeGEP) {
    AGenre = TypeGenreGroupeServiceGEP::EstUnGroupeGEP;
    return true;
  }
  if (ALigne.GenreGroupe == TypeGenreGroupe::DivisionGEP) {
    AGenre = TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
    return true;
  }
  return false;
}

void EcrireLigne(TXiServiceEVS& ATable, uint32_t ALigne, uint32_t AServiceGEP, uint32_t AGenere) {
  if (!ATable.AccederParNumero(ALigne)) return;
  ATable.ArticleCourant().NumeroServiceGEP = AServiceGEP;
  ATable.ArticleCourant().NumeroServiceGenere = AGenere;
  ATable.ModifierArticleCourant();
}

// The GEP services of the establishment, in creation order.
std::vector<uint32_t> ServicesGEPDEtablissement(TBaseXiZYV& ABase, uint32_t AEtablissement) {
  std::vector<uint32_t> services;
  if (!ABase.FServiceGEP) return services;
  for (uint32_t service : ABase.FServiceGEP->NumerosArticles()) {
    TypeServiceGEP article;
    if (Lire(ABase.FServiceGEP, service, article) && article.NumeroEtablissement == AEtablissement)
      services.push_back(service);
  }
  return services;
}

}  // namespace

void ApparierServicesEVSExacts(TBaseXiZYV& ABase) {
  TXiServiceEVS* table = ServicesEVS(ABase).Table();
  if (!table) return;
  for (uint32_t service : ServicesGEPDEtablissement(ABase, NumeroEtablissementCourant(ABase))) {
    TypeServiceGEP article;
    if (!Lire(ABase.FServiceGEP, service, article)) continue;
    TypeServiceEVS cle;
    cle.NumeroProfesseur = ProfesseurDuProfesseurGEP(ABase, article.NumeroProfesseur);
    cle.NumeroMatiere = article.NumeroMatiere;
    cle.NumeroModalite = article.NumeroModalite;
    cle.ModaliteDElection = article.ModaliteDElection;
    if (!GroupeDeLigne(ABase, article, cle.GenreGroupe, cle.NumeroGroupe)) cle.NumeroGroupe = 0;
    const uint32_t ligne = table->NumeroDeService(cle);
    if (ligne == 0) continue;
    EcrireLigne(*table, ligne, service, table->Get(ligne).NumeroServiceGenere);
    ModifierTraiteServiceGEP(ABase, service, true);
  }
}

namespace {

// What the course passes look at in a course, read once.
struct TCoursAApparier {
  uint32_t Numero = 0;
  TypeCours Cours;
  uint32_t Professeur = 0;
  uint32_t ProfesseurGEP = 0;
  uint32_t MatiereGEP = 0;
  uint32_t ModaliteGEP = 0;
};

// The course can be linked to a GEP service: normal, not a father, a class of the establishment, exactly
// one teacher on the full domain, no teacher or room of several occurrences.
bool CoursAApparier(TBaseXiZYV& ABase, uint32_t ACours, uint32_t AEtablissement, TCoursAApparier& AInfos) {
  TypeCours cours;
  if (!Lire(ABase.FCours, ACours, cours) || cours.StatutCours != TypeStatutCours::EnseignementNormal ||
      cours.Parente == TypeParenteCours::CoursPere)
    return false;
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  bool avecClasse = false;
  for (uint32_t classe : TRelationCoursRessource::ListeClassesDuCours(ACours, plein)) {
    TypeClasse article;
    if (Lire(ABase.FClasse, classe, article) && article.NumeroEtablissement == AEtablissement) avecClasse = true;
  }
  if (!avecClasse) return false;
  const TCardinalDynArray profs =
      TRelationCoursRessource::ListeRessourcesDuCoursDuGenre(ACours, G::Professeur, true, true, plein);
  if (profs.size() != 1 || !ABase.FCours->AccederParNumero(ACours) ||
      CoursCourantAUneRessourceMultiOccurrences(ABase, G::Professeur, plein) ||
      CoursCourantAUneRessourceMultiOccurrences(ABase, G::Salle, plein))
    return false;
  AInfos.Numero = ACours;
  AInfos.Cours = cours;
  AInfos.Professeur = profs.front();
  AInfos.ProfesseurGEP = ProfesseurGEPDuProfesseur(ABase, AInfos.Professeur, AEtablissement);
  if (ABase.FRelationMatiereMatiereGEP)
    AInfos.MatiereGEP = ABase.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(cours.NumeroMatiere,
                                                                                                    AEtablissement);
  if (cours.NumeroModalite < 2) {
    if (ABase.FModaliteGEP) AInfos.ModaliteGEP = ABase.FModaliteGEP->NumeroArticleDeCode(CodeModaliteGEPGenerale);
  } else {
    TypeModalite modalite;
    if (Lire(ABase.FModalite, cours.NumeroModalite, modalite)) AInfos.ModaliteGEP = modalite.NumeroModaliteGEP;
  }
  return true;
}

// A timetable subject of the GEP subject's code and label is linked to it in the establishment.
bool MatiereGEPAMatiereDeMemeCodeEtLibelle(TBaseXiZYV& ABase, uint32_t AMatiereGEP, uint32_t AEtablissement) {
  TypeMatiereGEP gep;
  if (!Lire(ABase.FMatiereGEP, AMatiereGEP, gep) || !ABase.FRelationMatiereMatiereGEP) return false;
  for (uint32_t matiere : ABase.FRelationMatiereMatiereGEP->NumerosMatieresDeMatiereGEPNumero(AMatiereGEP)) {
    TypeMatiere article;
    if (Lire(ABase.FMatiere, matiere, article) && article.Code == gep.Code.VersChaine() &&
        article.Libelle == gep.Libelle.VersChaine() &&
        ABase.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(matiere, AEtablissement) ==
            AMatiereGEP)
      return true;
  }
  return false;
}

// Every course of the row gets a relation to the GEP service, the row gets it, the service is processed.
void LierCoursAuServiceGEP(TBaseXiZYV& ABase, TXiServiceEVS& ATable, uint32_t ALigne, uint32_t AServiceGEP) {
  for (uint32_t cours : ABase.FCours->NumerosArticles()) {
    TypeCours article;
    if (!Lire(ABase.FCours, cours, article) || article.NumeroServiceEVS != ALigne) continue;
    uint32_t cree = 0;
    AppelGarde<IServiceRelationCoursServiceGEP>(
        ABase, [&](IServiceRelationCoursServiceGEP& AService) { AService.Creer(cours, AServiceGEP, cree); });
  }
  EcrireLigne(ATable, ALigne, AServiceGEP, ATable.Get(ALigne).NumeroServiceGenere);
  ModifierTraiteServiceGEP(ABase, AServiceGEP, true);
}

// The course passes over the courses of one class (AGroupe false) or one group.
void ApparierCoursDeRessource(TBaseXiZYV& ABase, TXiServiceEVS& ATable, bool AGroupe, uint32_t ARessource) {
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  const TypeGenreGroupeServiceGEP genre =
      AGroupe ? TypeGenreGroupeServiceGEP::EstUnGroupeGEP : TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
  uint32_t divisionOuGroupeGEP = 0;
  if (AGroupe) {
    TypeGroupe groupe;
    if (!Lire(ABase.FGroupe, ARessource, groupe)) return;
    divisionOuGroupeGEP = groupe.NumeroGroupeGEP;
  } else {
    TypeClasse classe;
    if (!Lire(ABase.FClasse, ARessource, classe)) return;
    divisionOuGroupeGEP = classe.NumeroDivisionGEP;
  }
  const EnsembleCardinal coursDeRessource =
      TRelationCoursRessource::ListeCoursDeRessource(AGroupe ? G::Groupe : G::Classe, ARessource);
  for (uint32_t numeroCours : coursDeRessource) {
    TCoursAApparier cours;
    if (!CoursAApparier(ABase, numeroCours, etablissement, cours) || cours.ProfesseurGEP == 0) continue;
    const uint32_t ligne = cours.Cours.NumeroServiceEVS;
    if (ligne == 0 || !ATable.GetArticle(ligne) || ATable.Get(ligne).NumeroServiceGEP != 0) continue;

    // The teacher's GEP services from the kind of the resource on, in the exact index's order.
    std::vector<std::pair<TypeServiceGEP, uint32_t>> services;
    for (uint32_t service : ABase.FServiceGEP->NumerosArticlesDeProfesseurNumero(cours.ProfesseurGEP)) {
      TypeServiceGEP article;
      if (Lire(ABase.FServiceGEP, service, article) && article.NumeroEtablissement == etablissement &&
          article.GenreGroupe >= genre)
        services.push_back({article, service});
    }
    std::sort(services.begin(), services.end(), [](const auto& A, const auto& B) {
      const TypeServiceGEP &a = A.first, &b = B.first;
      return std::tie(a.GenreGroupe, a.NumeroGroupe, a.NumeroMatiere, a.NumeroModalite, a.ModaliteDElection, A.second) <
             std::tie(b.GenreGroupe, b.NumeroGroupe, b.NumeroMatiere, b.NumeroModalite, b.ModaliteDElection, B.second);
    });
    for (const auto& [article, service] : services) {
      TypeProfesseur prof;
      if (Lire(ABase.FProfesseur, cours.Professeur, prof) && prof.NumeroDiscipline == 0) {
        const uint32_t discipline = DisciplineDeDisciplineGEP(ABase, article.NumeroDiscipline);
        if (discipline != 0)
          AppelGarde<IServiceProfesseur>(
              ABase, [&](IServiceProfesseur& AService) { AService.ModifierDiscipline(cours.Professeur, discipline); });
      }
      TypeServiceGEP actuel;
      if (!Lire(ABase.FServiceGEP, service, actuel) || actuel.Traite || actuel.NumeroMatiere != cours.MatiereGEP ||
          actuel.NumeroModalite != cours.ModaliteGEP || actuel.ModaliteDElection != cours.Cours.ModaliteDElection ||
          actuel.GenreGroupe != genre)
        continue;
      if (!AGroupe) {
        if (actuel.NumeroGroupe != divisionOuGroupeGEP || divisionOuGroupeGEP == 0) continue;
      } else if (actuel.NumeroGroupe != divisionOuGroupeGEP) {
        if (!EchangesGEPMoteur()->GroupeCorrespondAuGroupeGEP(ARessource, actuel.NumeroGroupe)) {
          EffacerDivisionsComposantesSansNom(ABase, ARessource);
          continue;
        }
        if (divisionOuGroupeGEP != 0) continue;  // linked to another GEP group already
        LierGroupeAuGroupeGEP(ABase, ARessource, actuel.NumeroGroupe);
        divisionOuGroupeGEP = actuel.NumeroGroupe;
      }
      if (!MatiereGEPAMatiereDeMemeCodeEtLibelle(ABase, actuel.NumeroMatiere, etablissement)) continue;
      LierCoursAuServiceGEP(ABase, ATable, ligne, service);
      break;
    }
  }
}

}  // namespace

void ApparierCoursDesClasses(TBaseXiZYV& ABase) {
  TXiServiceEVS* table = ServicesEVS(ABase).Table();
  if (!table || !ABase.FServiceGEP || !ABase.FCours) return;
  ABase.FCours->SauverCourant();
  for (uint32_t classe : Articles(ABase.FClasse)) ApparierCoursDeRessource(ABase, *table, false, classe);
  ABase.FCours->RestaurerCourant();
}

void ApparierCoursDesGroupes(TBaseXiZYV& ABase) {
  TXiServiceEVS* table = ServicesEVS(ABase).Table();
  if (!table || !ABase.FServiceGEP || !ABase.FCours) return;
  ABase.FCours->SauverCourant();
  for (uint32_t groupe : Articles(ABase.FGroupe)) ApparierCoursDeRessource(ABase, *table, true, groupe);
  ABase.FCours->RestaurerCourant();
}

void FusionnerServicesEVS(TBaseXiZYV& ABase) {
  TXiServiceEVS* table = ServicesEVS(ABase).Table();
  if (!table) return;
  // The rows in the order of the index by GEP service: those of one GEP service side by side.
  std::vector<std::pair<uint32_t, uint32_t>> parService;
  for (uint32_t ligne : table->NumerosArticles()) {
    const uint32_t service = table->Get(ligne).NumeroServiceGEP;
    if (service != 0) parService.push_back({service, ligne});
  }
  std::sort(parService.begin(), parService.end());
  for (size_t i = 0; i < parService.size();) {
    size_t fin = i + 1;
    while (fin < parService.size() && parService[fin].first == parService[i].first) ++fin;
    if (fin - i > 1 && table->AccederParNumero(parService[i].second)) {
      TypeServiceEVS somme = table->ArticleCourant();
      for (size_t j = i + 1; j < fin; ++j) {
        const TypeServiceEVS autre = table->Get(parService[j].second);
        somme.DureeEnseignementGroupe = somme.DureeEnseignementGroupe + autre.DureeEnseignementGroupe;
        somme.DureeEnseigneProfesseur = somme.DureeEnseigneProfesseur + autre.DureeEnseigneProfesseur;
        somme.DureeProfesseurPonderee = somme.DureeProfesseurPonderee + autre.DureeProfesseurPonderee;
        somme.DureeCoursPlaces = somme.DureeCoursPlaces + autre.DureeCoursPlaces;
        table->DetruireArticle(parService[j].second);
      }
      if (table->AccederParNumero(parService[i].second)) {
        table->ArticleCourant() = somme;
        table->ModifierArticleCourant();
      }
    }
    i = fin;
  }
}

void ApparierServicesEVS(TBaseXiZYV& ABase, bool AMultiEtablissement) {
  TXiServiceEVS* table = ServicesEVS(ABase).Table();
  if (!table) return;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  const std::vector<uint32_t> services = ServicesGEPDEtablissement(ABase, etablissement);
  if (AMultiEtablissement) {
    AppelGarde<IServiceParametresGEP>(
        ABase, [](IServiceParametresGEP& AService) { AService.ModifierNumeroServiceGEPAGenerer(0); });
    IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
    for (uint32_t service : services) {
      const std::string matricule = ABase.FServiceGEP->Get(service).Matricule.VersChaine();
      if (!matricule.empty() && std::isalpha(static_cast<unsigned char>(matricule.front())))
        echanges->ReleverNumeroServiceGEPAGenerer(matricule);
    }
  }
  for (uint32_t service : services)
    if (ABase.FServiceGEP->Get(service).Traite) ModifierTraiteServiceGEP(ABase, service, false);

  // Exact: the whole key, the establishment's.
  for (uint32_t ligne : table->NumerosArticles()) {
    const TypeServiceEVS article = table->Get(ligne);
    if (article.NumeroMatiere == 0) continue;
    TypeGenreGroupeServiceGEP genre{};
    uint32_t trouve = 0;
    if (GenreGEPDeLigne(article, genre))
      trouve = ABase.FServiceGEP->NumeroArticleDEtablissementProfGroupeMatiereModaliteEtModaliteDElection(
          etablissement, ProfesseurGEPDuProfesseur(ABase, article.NumeroProfesseur, etablissement), genre,
          article.NumeroGroupe, article.NumeroMatiere, article.NumeroModalite, article.ModaliteDElection);
    EcrireLigne(*table, ligne, trouve, 0);
    if (trouve != 0) ModifierTraiteServiceGEP(ABase, trouve, true);
  }

  // Loose: subject, modality, group and election modality, a service not processed yet; else a number
  // of its own.
  uint32_t compteur = ABase.FParametresGEP ? ABase.FParametresGEP->NumeroServiceGEPAGenerer() : 0;
  for (uint32_t ligne : table->NumerosArticles()) {
    const TypeServiceEVS article = table->Get(ligne);
    if (article.NumeroServiceGEP != 0) continue;
    TypeGenreGroupeServiceGEP genre{};
    uint32_t trouve = 0;
    if (GenreGEPDeLigne(article, genre))
      for (uint32_t service : services) {
        const TypeServiceGEP gep = ABase.FServiceGEP->Get(service);
        if (!gep.Traite && gep.NumeroMatiere == article.NumeroMatiere && gep.NumeroModalite == article.NumeroModalite &&
            gep.GenreGroupe == genre && gep.NumeroGroupe == article.NumeroGroupe &&
            gep.ModaliteDElection == article.ModaliteDElection) {
          trouve = service;
          break;
        }
      }
    if (trouve != 0) {
      EcrireLigne(*table, ligne, trouve, 0);
      ModifierTraiteServiceGEP(ABase, trouve, true);
    } else {
      EcrireLigne(*table, ligne, 0, ++compteur);
    }
  }
}

void CorrespondanceGroupeParNom(TBaseXiZYV& ABase) {
  TXiGroupe* groupes = ABase.FGroupe;
  TXiGroupeGEP* groupesGEP = ABase.FGroupeGEP;
  if (!groupes || !groupesGEP) return;
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  for (uint32_t groupe : Articles(groupes)) {
    TypeGroupe article;
    if (!Lire(groupes, groupe, article) || article.NumeroGroupeGEP != 0) continue;
    const uint32_t groupeGEP =
        groupesGEP->NumeroArticleDEtablissementBaseEtNom(etablissement, TypeChaineCourte16(article.Nom.VersChaine()));
    if (groupeGEP == 0 || !groupes->NumerosArticlesDeGroupeGEPNumero(groupeGEP).empty()) continue;
    if (echanges->GroupeCorrespondAuGroupeGEP(groupe, groupeGEP))
      LierGroupeAuGroupeGEP(ABase, groupe, groupeGEP);
    else
      EffacerDivisionsComposantesSansNom(ABase, groupe);
  }
}

void ExecuterCorrespondances(TBaseXiZYV& ABase, bool AAvecServices) {
  // The GEP constants' week count for the run; the year's own is put back on every way out.
  TRestaurationNombreSemaines semaines(ABase);
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  echanges->AppliquerNombreSemainesGEP();
  const bool multi = EstMultiEtablissement(&ABase);
  if (AAvecServices) {
    echanges->FractionnerCoursPourServices(false, multi);
    echanges->AjouterGroupesAuxCours(true, true, multi);
    RecalculerEffectifs();
  }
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
  if (echanges->ModeImportGEP() == ModeImportVerificationPrecisions) {
    UniqueObjet<TOptionsVerification> options(
        Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection}, false));
    TVerificateurCours::VerifierPrecisionsDeGroupeDeTousLesCours(&ABase, options.get());
  }
}

void EtablirCorrespondances(TBaseXiZYV& ABase, bool AAvecServices, bool AImmediatement) {
  if (AImmediatement) {
    ExecuterCorrespondances(ABase, AAvecServices);
    return;
  }
  Patienter(TexteCorrespondanceEnCours, [&] { ExecuterCorrespondances(ABase, AAvecServices); });
  ViderSelectionsAffichagesListes();
  ActualiserListesAffichageCourant();
}

}  // namespace nv
