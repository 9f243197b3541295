// Class parts and partitions seen from the model.
#include "engine/domain/parties_de_classe.h"

#include "engine/domain/acces_articles.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using GAP = TypeGenreGenerationAutomatiquePartie;

// The pointer may be null, so callers test it before use, as NomPartie does.
TRequetesVisuRessource* VisuRessource(TBaseXiZYV& ABase) { return ABase.FRequetesVisuRessource; }

// Formats a part's name through the base's display strings. Without that object it falls back to
// the stored name, and the requested form then has no effect: no class or partition name is added.
std::string NomPartie(TBaseXiZYV& ABase, const TypePartieDeClasse& APartie, TypeChainePartieDeClasse AForme) {
  TRequetesVisuRessource* visu = VisuRessource(ABase);
  return visu ? visu->StrNomPartieDeClasse(APartie, AForme) : std::string(APartie.Nom);
}

// Tells whether a generation mode splits a class by halves, thirds or sex. Partitions made by
// hand, from a subject or by GAPAutre answer false, so RaisonsPartieCouranteUtilisee does not
// report them.
bool PartitionGeneree(GAP AGeneration) {
  return AGeneration == GAP::GAPDedoublement || AGeneration == GAP::GAPUnTiersDeuxTiers ||
         AGeneration == GAP::GAPFillesGarcons;
}

}  // namespace

uint32_t TPartieDeClasse::RechercherPartieParPartitionEtNom(uint32_t ANumeroPartition, const std::string& ANom,
                                                            uint32_t AIBase) {
  // This routine looks up the base by rank instead of taking the current one, so it can search a
  // base that is not current.
  auto* base = BaseZyvDeRang(AIBase);
  if (!base) return 0;
  // The name index may fold case: the name is compared exactly here.
  for (uint32_t partie : base->FPartieDeClasse->NumerosArticlesDePartitionNumero(ANumeroPartition))
    if (std::string(base->FPartieDeClasse->Get(partie).Nom) == ANom) return partie;
  return 0;
}

// Follows links in one direction: a link stored as (5, 9) gives 9 for part 5, but contributes
// nothing when asked for part 9. The result is a set, so a part reached twice appears once.
EnsembleCardinal TPartieDeClasse::EnsemblePartiesLiees(uint32_t ANumeroPartie) {
  EnsembleCardinal liees;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return liees;
  TypeRelationPartiesDeClasse masque{};
  masque.NumeroPartie1 = ANumeroPartie;
  TypeIter<TypeRelationPartiesDeClasse> iter =
      base->FRelationPartiesDeClasse->FIndexParParties1Et2->InitSearch(masque, 1);
  // The search starts from the first part alone, so the loop checks it again on each link and ends
  // at the first link belonging to another part. Without that test the set would pick up parts
  // linked to other parts.
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroPartie1 == ANumeroPartie)
    liees.Add(iter.FArticle->FContenu.NumeroPartie2);
  return liees;
}

TCardinalDynArray TPartieDeClasse::ListePartiesSoeurs(uint32_t ANumeroPartie) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return {};
  const auto* partie = base->FPartieDeClasse->GetArticle(ANumeroPartie);
  if (!partie) return {};
  // The parts go through a set, which also makes it easy to take out the part itself. If the class
  // holds parts 3, 7 and 9, asking for 7 gives 3 and 9; a part alone in its class gives an empty
  // list.
  EnsembleCardinal soeurs;
  for (uint32_t numero : base->FPartieDeClasse->NumerosArticlesDeClasseNumero(partie->FContenu.NumeroClasse))
    soeurs.Add(numero);
  soeurs.Remove(ANumeroPartie);
  return soeurs.ToArray();
}

int32_t TPartieDeClasse::NombrePartiesDeClasse(uint32_t ANumeroClasse) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? static_cast<int32_t>(base->FPartieDeClasse->NumerosArticlesDeClasseNumero(ANumeroClasse).size()) : 0;
}

bool TPartieDeClasse::ExisteAuMoinsUnePartieDeClasse(uint32_t ANumeroClasse) {
  return NombrePartiesDeClasse(ANumeroClasse) > 0;
}

uint32_t TPartieDeClasse::NombreEleves(uint32_t ANumeroPartie) {
  return TEffectif::EffectifCalculeDeRessourceNumero(TypeGenreRessource::PartieDivision, ANumeroPartie);
}

// Answers 0 both for a part with no entered size and for a part that does not exist;
// EffectifRetenu treats the two alike.
uint32_t TPartieDeClasse::EffectifSaisi(uint32_t ANumeroPartie) {
  TBaseXiZYV* base = BaseZyvCourante();
  const auto* partie = base ? base->FPartieDeClasse->GetArticle(ANumeroPartie) : nullptr;
  return partie ? partie->FContenu.Effectif : 0;
}

uint32_t TPartieDeClasse::EffectifRetenu(uint32_t ANumeroPartie) {
  const uint32_t saisi = EffectifSaisi(ANumeroPartie);
  // Zero stands for "not entered", so an entered size of 0 cannot be told from a missing one. With
  // 12 entered the answer is 12 and nothing is computed; with 0 entered and 15 computed it is 15.
  return saisi != 0 ? saisi : NombreEleves(ANumeroPartie);
}

uint32_t TPartieDeClasse::DeDivisionGEP(uint32_t ANoDivisionGEP) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  const TCardinalDynArray parties = base->FPartieDeClasse->NumerosArticlesDeDivisionGEPNumero(ANoDivisionGEP);
  return parties.empty() ? 0 : parties.front();
}

std::string TPartieDeClasse::StrNom(uint32_t ANumero, TypeAffichagePartieDeClasse AAffichage, bool AAvecDecalage,
                                    bool ASansNomClasse) {
  TBaseXiZYV* base = BaseZyvCourante();
  const auto* partie = base ? base->FPartieDeClasse->GetArticle(ANumero) : nullptr;
  // A missing part gives a text that is really empty, without the leading blanks, so callers can
  // test it with empty().
  if (!partie) return {};
  const std::string nom = NomPartie(*base, partie->FContenu, ChainePartieDeAffichage(AAffichage, ASansNomClasse));
  return AAvecDecalage ? "     " + nom : nom;
}

std::string TPartieDeClasse::StrNoms(std::span<const uint32_t> ANumeros, TypeChainePartieDeClasse AForme,
                                     const std::string& ASeparateur) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return {};
  // The separator starts empty and takes its real value after the first name, which keeps it from
  // leading the text.
  std::string noms, separateur;
  for (uint32_t numero : ANumeros) {
    const auto* partie = base->FPartieDeClasse->GetArticle(numero);
    // A number without an article still takes its place as an empty name. With the separator "/"
    // and the middle one of three parts missing, the result looks like "A//C", so positions still
    // match the input list.
    noms += separateur + (partie ? NomPartie(*base, partie->FContenu, AForme) : std::string());
    separateur = ASeparateur;
  }
  return noms;
}

std::string TPartieDeClasse::StrNoms(std::span<const uint32_t> ANumeros, TypeAffichagePartieDeClasse AAffichage,
                                     bool ASansNomClasse, const std::string& ASeparateur) {
  return StrNoms(ANumeros, ChainePartieDeAffichage(AAffichage, ASansNomClasse), ASeparateur);
}

std::string TPartieDeClasse::StrInfosGeneration(uint32_t ANumeroPartie) {
  TBaseXiZYV* base = BaseZyvCourante();
  const auto* article = base ? base->FPartieDeClasse->GetArticle(ANumeroPartie) : nullptr;
  if (!article) return {};
  const TypePartieDeClasse& partie = article->FContenu;
  switch (partie.GenerationAutomatique) {
    case GAP::GAPAucun: return "créée par l'utilisateur";
    case GAP::GAPMatiere: {
      // The meaning of ValeurGeneration depends on the mode: here it is a subject number, while
      // for halves and for sex it selects one side of the split.
      const auto* matiere = base->FMatiere->GetArticle(partie.ValeurGeneration);
      return matiere ? std::string(matiere->FContenu.Libelle) : std::string();
    }
    case GAP::GAPDedoublement:
      // Value 1 is the first half; any other value is worded as the second.
      return partie.ValeurGeneration == 1 ? "dédoublement - 1ère moitié" : "dédoublement - 2e moitié";
    case GAP::GAPUnTiersDeuxTiers: return {};
    case GAP::GAPFillesGarcons:
      return partie.ValeurGeneration == 1 ? "dédoublement - garçons" : "dédoublement - filles";
    case GAP::GAPAutre: return "créée par ZYV";
  }
  return {};
}

// Answers 0 when there is no base or no such part.
uint32_t PartitionDePartieNumero(uint32_t ANumeroPartie) {
  TBaseXiZYV* base = BaseZyvCourante();
  const auto* partie = base ? base->FPartieDeClasse->GetArticle(ANumeroPartie) : nullptr;
  return partie ? partie->FContenu.NumeroPartition : 0;
}

// A missing part answers GAPAucun, the same value as a part created by the user. A caller that
// must tell them apart has to check that the part exists.
TypeGenreGenerationAutomatiquePartie GenerationAutomatiqueDePartieNumero(uint32_t ANumeroPartie) {
  TBaseXiZYV* base = BaseZyvCourante();
  const auto* partie = base ? base->FPartieDeClasse->GetArticle(ANumeroPartie) : nullptr;
  return partie ? partie->FContenu.GenerationAutomatique : GAP::GAPAucun;
}

// Read this together with GenerationAutomatiqueDePartieNumero, since the number has no meaning
// without the mode. It is 0 for a missing part.
uint32_t ValeurGenerationDePartieNumero(uint32_t ANumeroPartie) {
  TBaseXiZYV* base = BaseZyvCourante();
  const auto* partie = base ? base->FPartieDeClasse->GetArticle(ANumeroPartie) : nullptr;
  return partie ? partie->FContenu.ValeurGeneration : 0;
}

// Works on the current article of the class-parts table, which the caller positions first. Each
// test runs only if its bit is requested, so leaving out RaisonPartieDansUnCours avoids the walk
// through the courses.
uint32_t RaisonsPartieCouranteUtilisee(uint32_t ARaisonsDemandees) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  TXiPartieDeClasse& parties = *base->FPartieDeClasse;
  const uint32_t courante = parties.NumArticleCourant();
  uint32_t raisons = 0;
  // The test for 0 keeps a table with no current article from matching when the table's empty
  // article number is itself 0.
  if ((ARaisonsDemandees & RaisonPartieArticleVide) && courante != 0 && courante == parties.NumeroArticleVide())
    raisons |= RaisonPartieArticleVide;
  if (ARaisonsDemandees & RaisonPartieDansUnCours) {
    TypeOptionsParcoursCours options;
    options.IgnorerDomaine = true;
    // The routine answers true at once, so the walk stops at the first course found and its result
    // means "at least one course". Courses are looked for whatever their place in the timetable,
    // as the domain is ignored.
    if (ParcoursCoursDeRessourceCouranteSurDomaine(*base, TypeGenreRessource::PartieDivision,
                                                   TypeStatutCours::EnseignementNormal, TypeDomaine::DomainePlein(),
                                                   options, [] { return true; }))
      raisons |= RaisonPartieDansUnCours;
  }
  if (ARaisonsDemandees & RaisonPartieDePartitionGeneree) {
    // The mode tested is that of the partition, not the one held by the part itself, which
    // StrInfosGeneration describes.
    const auto* partition = base->FPartition->GetArticle(parties.ArticleCourant().NumeroPartition);
    if (partition && PartitionGeneree(partition->FContenu.GenerationAutomatique))
      raisons |= RaisonPartieDePartitionGeneree;
  }
  return raisons;
}

bool PartieCouranteUtilisee() {
  // The generated-partition reason is left out on purpose of the mask: a part of a generated
  // partition with no course counts as unused here.
  return RaisonsPartieCouranteUtilisee(RaisonPartieArticleVide | RaisonPartieDansUnCours) != 0;
}

bool ModifierFantomitudePartieCourante(TypeFantomitudePartie AFantomitude) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  // The value goes into the current article first, then ModifierArticleCourant records it. The
  // caller must have positioned the table and should look at the result, since false means the
  // change was not accepted or there is no base.
  base->FPartieDeClasse->ArticleCourant().Fantomitude = AFantomitude;
  return base->FPartieDeClasse->ModifierArticleCourant();
}

bool PartieCouranteDuCalendrier(uint32_t ANumeroCalendrier) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const auto* classe = base->FClasse->GetArticle(base->FPartieDeClasse->ArticleCourant().NumeroClasse);
  return classe && classe->FContenu.NumeroCalendrier == ANumeroCalendrier;
}

int32_t NombrePartiesDePartitionCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  // Number 0 means that no partition is current.
  if (!base || base->FPartition->NumArticleCourant() == 0) return 0;
  return static_cast<int32_t>(
      base->FPartieDeClasse->NumerosArticlesDePartitionNumero(base->FPartition->NumArticleCourant()).size());
}

// For a partition with parts 5 and 8 of which only 8 is in a course, asking for both bits (3)
// gives 3; asking for EtatPartitionAvecPartie alone gives 1 and skips the loop.
uint32_t EtatPartiesPartitionCourante(uint32_t AEtatsDemandes) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || base->FPartition->NumArticleCourant() == 0) return 0;
  const TCardinalDynArray parties =
      base->FPartieDeClasse->NumerosArticlesDePartitionNumero(base->FPartition->NumArticleCourant());
  uint32_t etat = 0;
  if ((AEtatsDemandes & EtatPartitionAvecPartie) && !parties.empty()) etat |= EtatPartitionAvecPartie;
  if (AEtatsDemandes & EtatPartitionAvecPartieUtilisee) {
    // PartieCouranteUtilisee looks at the current part, so the loop has to move the class-parts
    // table. This object must exist before the first move: it puts the caller's position back when
    // the block ends, including after the break.
    TSauvegardeCourants sauvegarde{base->FPartieDeClasse};
    for (uint32_t partie : parties)
      if (base->FPartieDeClasse->AccederParNumero(partie) && PartieCouranteUtilisee()) {
        etat |= EtatPartitionAvecPartieUtilisee;
        break;
      }
  }
  return etat;
}

bool PartitionCouranteAPartieUtilisee() { return EtatPartiesPartitionCourante(EtatPartitionAvecPartieUtilisee) != 0; }

bool AccederPartitionParClasseEtNom(uint32_t ANumeroClasse, const std::string& ANom) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const uint32_t numero = base->FPartition->NumeroArticleDeClasseEtNom(ANumeroClasse, TypeChaineCourte12(ANom));
  if (numero == 0 || !base->FPartition->AccederParNumero(numero)) return false;
  const TypePartition& partition = base->FPartition->ArticleCourant();
  // The article reached is compared again with the class and the name, so an index match is not
  // enough by itself. The searched name passes through the same short string type as in the index
  // lookup, so both steps use the same text.
  return partition.NumeroClasse == ANumeroClasse && std::string(partition.Nom) == std::string(TypeChaineCourte12(ANom));
}

bool AccederRelationPartiesDeClasse(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  return Positionner(*base->FRelationPartiesDeClasse,
                     base->FRelationPartiesDeClasse->NumeroDePartie1Et2(ANumeroPartie1, ANumeroPartie2));
}

// Unlike StrNom, it reads the current article without looking a number up, so the class-parts
// table must already be on the wanted part.
std::string StrNomPartieCourante(TypeAffichagePartieDeClasse AAffichage, bool AIndente, bool ASansNomClasse) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return {};
  const std::string nom =
      NomPartie(*base, base->FPartieDeClasse->ArticleCourant(), ChainePartieDeAffichage(AAffichage, ASansNomClasse));
  return AIndente ? "      " + nom : nom;
}

std::string StrNomGroupeGEPDuCours(uint32_t ANumeroCours) {
  TBaseXiZYV* base = BaseZyvCourante();
  // These tables are tested before use, so a base lacking one of them gives an empty name.
  if (!base || !base->FRelationCoursServiceGEP || !base->FServiceGEP || !base->FGroupeGEP) return {};
  const TCardinalDynArray liens = base->FRelationCoursServiceGEP->NumerosArticlesDeCoursEdtNumero(ANumeroCours);
  if (liens.empty()) return {};
  // The path runs from the course to its first link, then to the service and its group. Further
  // links of the course are not consulted.
  const auto* service =
      base->FServiceGEP->GetArticle(base->FRelationCoursServiceGEP->Get(liens.front()).NumeroServiceGEP);
  // NumeroGroupe is looked up in the group table only for a service of genre EstUnGroupeGEP; for
  // another genre it must not be read as a group number.
  if (!service || service->FContenu.GenreGroupe != TypeGenreGroupeServiceGEP::EstUnGroupeGEP) return {};
  const auto* groupe = base->FGroupeGEP->GetArticle(service->FContenu.NumeroGroupe);
  return groupe ? std::string(groupe->FContenu.Nom) : std::string();
}

std::string StrNomGroupePreciseCoursCourant(const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return {};
  const uint32_t cours = base->FCours->NumArticleCourant();
  const std::string precise(
      base->FRelationCoursRessource->NomDuGroupePreciseSiUnSeulProfDansCoursNumero(cours, ADomaine));
  // The comparison is exact, case included. When the course has no national group the right side
  // is empty, so the answer is empty whatever name was precised.
  return precise == StrNomGroupeGEPDuCours(cours) ? precise : std::string();
}

TypeChainePartieDeClasse ChainePartieDeAffichage(TypeAffichagePartieDeClasse AAffichage, bool ASansNomClasse) {
  using C = TypeChainePartieDeClasse;
  // The flag matters for the complete and partial modes. AP_Complet gives class, partition and
  // name, or partition and name with the flag set; AP_Partiel with the flag set gives the bare
  // name, the same form as AP_Aucun.
  switch (AAffichage) {
    case TypeAffichagePartieDeClasse::AP_Complet:
      return ASansNomClasse ? C::Partie_PartitionNom : C::Partie_ClassePartitionNom;
    case TypeAffichagePartieDeClasse::AP_Partiel: return ASansNomClasse ? C::Partie_Nom : C::Partie_ClasseNom;
    case TypeAffichagePartieDeClasse::AP_Aucun: break;
  }
  return C::Partie_Nom;
}

}  // namespace nv
