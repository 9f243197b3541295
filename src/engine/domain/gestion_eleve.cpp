#include "engine/domain/gestion_eleve.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "app/application_client_serveur.h"
#include "core/domaine.h"
#include "core/extensions.h"
#include "core/textes_traduits.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/eleves_mef.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/extraction.h"
#include "engine/domain/services_proxy.h"
#include "engine/domain/supports_selection.h"
#include "engine/domain/tri_listes.h"
#include "engine/domain/zyv_annuel.h"
#include "model/params/parametres_configuration.h"
#include "model/params/services_parametres_zyv.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

TGestionEleve* GGestionEleve = nullptr;

std::string Texte(const char* ACle, const char* ADefaut) { return TexteTraduitOuDefaut(ACle, ADefaut); }

// The line of a count: none, one, or several (a format taking the count, after a line break).
std::string LigneCompte(int32_t ANombre, const char* AAucun, const char* AUn, const char* APlusieurs,
                        const char* AFormatDefaut) {
  if (ANombre == 0) return Texte(AAucun, "");
  if (ANombre == 1) return Texte(AUn, "");
  std::string format = Texte(APlusieurs, AFormatDefaut);
  const size_t pos = format.find("%d");
  if (pos != std::string::npos) format.replace(pos, 2, std::to_string(ANombre));
  return "\n" + format;
}

// Every article of a table but the empty one, ascending.
template <class T>
TCardinalDynArray NumerosSaufVide(T& ATable) {
  TCardinalDynArray numeros;
  const uint32_t vide = ATable.NumeroArticleVide();
  for (uint32_t n : ATable.NumerosArticles())
    if (n != vide) numeros.push_back(n);
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

TCardinalDynArray ElevesDePartie(TBaseXiZYV& ABase, uint32_t APartie) {
  TCardinalDynArray eleves =
      ABase.FRelationRessourceEleve->NumerosElevesDeRessourceNumeroEtGenre(APartie, G::PartieDivision);
  std::sort(eleves.begin(), eleves.end());
  eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
  return eleves;
}

bool PartiesLieesDansUnSens(TBaseXiZYV& ABase, uint32_t AP1, uint32_t AP2) {
  return ABase.FRelationPartiesDeClasse->PartiesLiees(AP1, AP2) ||
         ABase.FRelationPartiesDeClasse->PartiesLiees(AP2, AP1);
}

bool ModifierCreationManuelleLiens(TBaseXiZYV& ABase, uint32_t AP1, uint32_t AP2, bool AValeur) {
  const TCardinalDynArray liens = ABase.FRelationPartiesDeClasse->NumerosArticlesDePartie1ET2(AP1, AP2);
  bool ok = true;
  for (uint32_t lien : liens)
    ok = AppelGarde<IServiceRelationPartiesDeClasse>(
             ABase, [&](IServiceRelationPartiesDeClasse& S) { S.ModifierCreationManuelle(lien, AValeur); }) &&
         ok;
  return ok;
}

void GroupesApresRetablissementLien(TBaseXiZYV&, uint32_t /*AGroupe*/) {}

// The parts linked to APartie, either way.
TCardinalDynArray PartiesLiees(TBaseXiZYV& ABase, uint32_t APartie) {
  TXiRelationPartiesDeClasse& liens = *ABase.FRelationPartiesDeClasse;
  TCardinalDynArray parties;
  for (uint32_t lien : liens.NumerosArticlesDePartie1Numero(APartie)) {
    TypeRelationPartiesDeClasse relation{};
    if (liens.TryGet(lien, relation) && relation.NumeroPartie2 != APartie) parties.push_back(relation.NumeroPartie2);
  }
  for (uint32_t lien : liens.NumerosArticlesDePartie2Numero(APartie)) {
    TypeRelationPartiesDeClasse relation{};
    if (liens.TryGet(lien, relation) && relation.NumeroPartie1 != APartie) parties.push_back(relation.NumeroPartie1);
  }
  std::sort(parties.begin(), parties.end());
  parties.erase(std::unique(parties.begin(), parties.end()), parties.end());
  return parties;
}

// A placed course meets, on its weeks and at its real place, another normal course of the part, of a
// part linked to it or of the part's class.
bool CoursNeTientPlusSaPlace(TBaseXiZYV& ABase, uint32_t ACours, uint32_t APartie) {
  const TypeCours* cours = ABase.FCours->Contenu(ACours);
  if (!cours || !EstPlace(cours->Etat)) return false;
  uint64_t debut = 0;
  if (!PlaceVraieConnue(ABase, *cours, debut)) return false;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TypeDomaine semaines;
  for (uint32_t r : relations.NumerosArticlesDuCoursDeRessource(ACours, G::PartieDivision, APartie))
    semaines = semaines + relations.Get(r).DomaineRelation;
  TypePlaceEtDuree occupation;
  occupation.Place = static_cast<uint32_t>(debut);
  occupation.Duree = cours->Duree;
  occupation.Periode = cours->Periode;
  occupation.Domaine = semaines * cours->DomaineCours * TypeDomaine::DomainePlein();
  if (occupation.Domaine.EstVide()) return false;
  const TypeEnsembleStatut normaux{TypeStatutCours::EnseignementNormal};
  // Another placed course; the children of a father course stand at its place: they are no other course.
  const auto autre = [&](uint32_t AAutre) {
    if (AAutre == ACours) return false;
    const TypeCours* c = ABase.FCours->Contenu(AAutre);
    return c && EstPlace(c->Etat) && !(c->Parente == TypeParenteCours::CoursFils && c->NumeroCoursPere == ACours);
  };
  const auto rencontre = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
    const TCardinalDynArray chevauchants =
        relations.NumerosCoursDeRessourceChevauchantSur(AGenre, ANumero, normaux, occupation);
    return std::any_of(chevauchants.begin(), chevauchants.end(), autre);
  };
  if (rencontre(G::PartieDivision, APartie)) return true;
  for (uint32_t liee : PartiesLiees(ABase, APartie))
    if (rencontre(G::PartieDivision, liee)) return true;
  const uint32_t classe = ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(APartie);
  return classe != 0 && rencontre(G::Classe, classe);
}

}  // namespace

TGestionEleve* GestionEleveCourante() { return GGestionEleve; }

std::string TGestionEleve::MessageDonneesModifiees() const {
  std::string message =
      Texte("WinAffEleveCoherenceGestionEleve", "La mise en place de la gestion des élèves a modifié des données.");
  message += LigneCompte(TableauCoursDepositionnes.NombreElements(), "WinAffEleveAucunCoursDepositionne",
                         "WinAffEleveUnCoursDepositionne", "WinAffEleveNbCoursDepositionnes",
                         "%d cours ont été dépositionnés.");
  message += LigneCompte(TableauCoursModifies.NombreElements(), "WinAffEleveAucunCoursModifie",
                         "WinAffEleveUnCoursModifie", "WinAffEleveNbCoursModifies", "%d cours ont été modifiés.");
  message += LigneCompte(TableauGroupesModifies.NombreElements(), "WinAffEleveAucunGroupeModifie",
                         "WinAffEleveUnGroupeModifie", "WinAffEleveNbGroupesModifies", "%d groupes ont été modifiés.");
  return message;
}

IPtr<IDialoguesGestionEleve> GetDialoguesGestionEleve() {
  return Supports<IDialoguesGestionEleve>(TSingletonDictionnaireExtensions::GetExtension(IDialoguesGestionEleve::IID));
}

std::string QuestionEffectifsSaisis(bool AReplacerEffectifs) {
  if (!AReplacerEffectifs)
    return Texte("WinEleveConfirmerSuppressionEffectifSaisi",
                 "Les effectifs saisis des classes, groupes et parties vont être supprimés. Continuer ?");
  return Texte("WinEleveConfirmerRemplacementEffectifSaisi", "Les effectifs saisis vont être remplacés par ceux de") +
         " " + ChaineImportExport(0) + " ?";
}

int32_t TerminerGestionEleves(TBaseXiZYV& ABase, bool AReplacerEffectifs, std::optional<bool> AEffectifsRetires) {
  TGestionEleve gestion;
  GGestionEleve = &gestion;
  struct TFin {
    ~TFin() { GGestionEleve = nullptr; }
  } fin;
  const IPtr<IDialoguesGestionEleve> dialogues = GetDialoguesGestionEleve();

  if (!VerifierElevesEnCommun(ABase)) MarquerPartiesLieesAvecElevesEnCommun(ABase);

  const bool retirer = AEffectifsRetires
                           ? *AEffectifsRetires
                           : dialogues && dialogues->ConfirmerOuiNon(QuestionEffectifsSaisis(AReplacerEffectifs));
  if (retirer) {
    const TCardinalDynArray classes = NumerosSaufVide(*ABase.FClasse);
    AppelGardeTableau<IServiceClasse>(ABase, classes, [&](IServiceClasse& S) {
      return S.ModifierEffectifTableau(classes, 0, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
    AppelServiceGroupe_ModifierEffectifTableau(ABase, NumerosSaufVide(*ABase.FGroupe), 0);
    AppelServicePartieDeClasse_ModifierEffectifTableau(ABase, NumerosSaufVide(*ABase.FPartieDeClasse), 0);
  }

  if (gestion.DonneesModifiees() && dialogues &&
      dialogues->ConfirmerExtractionDonneesModifiees(
          Texte("WinAffEleveExtraireDonneesSurGestionEleve", "Extraire les données modifiées"),
          gestion.MessageDonneesModifiees())) {
    DefinirExtractionTousCours(&ABase, false);
    ExtraireCours(&ABase, gestion.TableauCoursDepositionnes.Items());
    ExtraireCours(&ABase, gestion.TableauCoursModifies.Items());
    ExtraireGroupes(&ABase, gestion.TableauGroupesModifies.Items(), true);
    dialogues->AfficherDonneesExtraites(gestion.CoursModifies());
  }
  return 1;
}

bool ReinitialisationAffichageRessourceEleveAgit(uint8_t AGenre, int32_t ARang, int32_t AType) {
  switch (AType) {
    case 1: return ARang != 0 && ARang != 2;
    case 2:
      return !(AGenre == static_cast<uint8_t>(TypeGenreAffichageRessourceEleve::greElevesDeClasse) &&
               (ARang == 0 || ARang == 1));
    case 3: return true;
    default: return false;
  }
}

bool ReinitialiserAffichageRessourceEleve(TBaseXiZYV& ABase, int32_t AType) {
  if (!ABase.FParametresConfiguration) return false;
  const TParametresConfiguration& p = *ABase.FParametresConfiguration;
  if (!ReinitialisationAffichageRessourceEleveAgit(static_cast<uint8_t>(p.GenreAffichageRessourceEleve()),
                                                   p.RangRessourceEleve(), AType))
    return false;
  AppelGarde<IServiceParametresConfiguration>(ABase, [](IServiceParametresConfiguration& S) {
    S.ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve::grePersonnalise, -1);
  });
  if (const IPtr<IDialoguesGestionEleve> dialogues = GetDialoguesGestionEleve()) dialogues->RafraichirAffichageEleves();
  return true;
}

void MarquerPartiesLieesAvecElevesEnCommun(TBaseXiZYV& ABase) {
  for (uint32_t classe : NumerosSaufVide(*ABase.FClasse)) {
    const TCardinalDynArray parties = ABase.FPartieDeClasse->NumerosArticlesDeClasseNumero(classe);
    for (size_t i = 0; i < parties.size(); ++i)
      for (size_t j = i + 1; j < parties.size(); ++j) {
        if (!PartiesLieesDansUnSens(ABase, parties[i], parties[j])) continue;
        const TCardinalDynArray e1 = ElevesDePartie(ABase, parties[i]), e2 = ElevesDePartie(ABase, parties[j]);
        TCardinalDynArray communs;
        std::set_intersection(e1.begin(), e1.end(), e2.begin(), e2.end(), std::back_inserter(communs));
        if (!communs.empty()) ModifierCreationManuelleLiens(ABase, parties[i], parties[j], true);
      }
  }
}

void EnregistrerRetablissementLien(TBaseXiZYV& ABase, uint32_t AP1, uint32_t AP2) {
  TGestionEleve* gestion = GGestionEleve;
  if (!gestion) return;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  const TCardinalDynArray cours =
      relations.NumerosCoursDeRessource(G::PartieDivision, AP1, {TypeStatutCours::EnseignementNormal},
                                        TypeDomaine::DomainePlein(), {TypeParenteCours::CoursFils}, true);
  for (uint32_t c : cours) {
    const TCardinalDynArray avecP2 = relations.NumerosArticlesDuCoursDeRessource(c, G::PartieDivision, AP2);
    if (avecP2.empty()) continue;
    gestion->TableauCoursModifies.AjouterUnIndice(c);
    if (!ABase.FCours->AccederParNumero(c)) continue;
    RetirerGroupesDeLaComposante(ABase, G::PartieDivision, AP2, TypeDomaine::DomainePlein());
    for (uint32_t r : relations.NumerosArticlesDuCoursDeRessource(c, G::PartieDivision, AP2))
      AppelGarde<IServiceCours>(ABase, [&](IServiceCours& S) {
        return S.SetDomaineRelationCoursRessource(r, TypeDomaine::DomaineVide(),
                                                  {TypeOptionModifRessource::cSansGererComposantes}, {});
      });
  }
  TXiRelationGroupeComposante& composantes = *ABase.FRelationGroupeComposante;
  for (uint32_t groupe : composantes.ListeGroupesDeComposante(G::PartieDivision, AP1))
    if (composantes.LeGroupeNumeroALaComposanteDuGenreNumero(groupe, G::PartieDivision, AP2)) {
      gestion->TableauGroupesModifies.AjouterUnIndice(groupe);
      GroupesApresRetablissementLien(ABase, groupe);
    }
}

TCardinalDynArray EnregistrerCoursDepositionnesDePartie(TBaseXiZYV& ABase, uint32_t APartie) {
  TCardinalDynArray deposes;
  TGestionEleve* gestion = GGestionEleve;
  if (!gestion) return deposes;
  const TCardinalDynArray cours = ABase.FRelationCoursRessource->NumerosCoursDeRessource(
      G::PartieDivision, APartie, {TypeStatutCours::EnseignementNormal}, TypeDomaine::DomainePlein(),
      {TypeParenteCours::CoursFils}, true);
  for (uint32_t c : cours) {
    if (!CoursNeTientPlusSaPlace(ABase, c, APartie)) continue;
    if (!EffacerOuDeposerCours(ABase, c, std::string(), std::string(), nullptr)) continue;
    const TypeCours* apres = ABase.FCours->Contenu(c);
    if (apres && EstPlace(apres->Etat)) continue;  // the service refused
    gestion->TableauCoursDepositionnes.AjouterUnIndice(c);
    deposes.push_back(c);
  }
  return deposes;
}

bool ConfirmationSuppressionEleveDeLaPartieDemandee(TBaseXiZYV& ABase, uint32_t APartie, uint32_t AEleve) {
  TXiPartieDeClasse& parties = *ABase.FPartieDeClasse;
  const uint32_t partition = parties.NumeroPartitionDePartieDeClasseNumero(APartie);
  const uint32_t classe = parties.NumeroClasseDePartieDeClasseNumero(APartie);
  for (uint32_t autre : ABase.FRelationRessourceEleve->NumerosPartiesDeEleveNumero(AEleve)) {
    if (autre == APartie) continue;
    if (parties.NumeroPartitionDePartieDeClasseNumero(autre) == partition &&
        parties.NumeroClasseDePartieDeClasseNumero(autre) == classe)
      return false;
  }
  return true;
}

std::string QuestionSuppressionEleveDeLaPartie(TBaseXiZYV& ABase, uint32_t APartie, uint32_t AEleve) {
  std::string texte = Texte("WinEleveSupprimerEleveDeLaPartie", "Voulez-vous enlever l'élève %s de la partie %s ?");
  TypePartieDeClasse partie{};
  const std::string noms[2] = {StrNomPrenomEleveNumero(ABase, AEleve),
                               ABase.FPartieDeClasse->TryGet(APartie, partie) ? std::string(partie.Nom) : ""};
  size_t depart = 0;
  for (const std::string& nom : noms) {
    const size_t pos = texte.find("%s", depart);
    if (pos == std::string::npos) break;
    texte.replace(pos, 2, nom);
    depart = pos + nom.size();
  }
  return texte;
}

bool SupprimerEleveDeLaPartie(TBaseXiZYV& ABase, uint32_t APartie, uint32_t AEleve) {
  const uint32_t relation =
      ABase.FRelationRessourceEleve->NumeroArticleDeGenreRessourceEtEleve(G::PartieDivision, APartie, AEleve);
  if (!relation) return false;
  if (ConfirmationSuppressionEleveDeLaPartieDemandee(ABase, APartie, AEleve)) {
    const IPtr<IDialoguesGestionEleve> dialogues = GetDialoguesGestionEleve();
    if (!dialogues || !dialogues->ConfirmerOuiNon(QuestionSuppressionEleveDeLaPartie(ABase, APartie, AEleve)))
      return false;
  }
  return AppelGarde<IServiceRelationRessourceEleve>(
      ABase, [&](IServiceRelationRessourceEleve& S) { S.Supprimer(relation, true, false, false); });
}

void NotifierGestionParElevesModifiee(bool AGestionParEleves) {
  // varies: the running application is of the program's class, a client-server one or none (the tests)
  auto* application = dynamic_cast<TApplicationClientServeur*>(TInstanceApplicationNorvane::Instance());
  if (!application) return;
  for (const IPtr<IInterface>& abonne : application->GetListeAbonnes(IAbonneGestionParEleves::IID))
    if (IPtr<IAbonneGestionParEleves> a = Supports<IAbonneGestionParEleves>(abonne))
      a->GestionParElevesModifiee(AGestionParEleves);
}

// ---- the common pupils ----

void TElevesEnCommun::Construire(TBaseXiZYV& ABase) {
  FPaires.clear();
  FEleves.clear();
  FValide = false;
  TXiPartieDeClasse& tableParties = *ABase.FPartieDeClasse;
  for (uint32_t classe : NumerosSaufVide(*ABase.FClasse)) {
    const TCardinalDynArray parties = tableParties.NumerosArticlesDeClasseNumero(classe);
    for (size_t i = 0; i < parties.size(); ++i)
      for (size_t j = i + 1; j < parties.size(); ++j) {
        const uint32_t p1 = parties[i], p2 = parties[j];
        if (PartiesLieesDansUnSens(ABase, p1, p2)) continue;
        const TCardinalDynArray e1 = ElevesDePartie(ABase, p1), e2 = ElevesDePartie(ABase, p2);
        TCardinalDynArray communs;
        std::set_intersection(e1.begin(), e1.end(), e2.begin(), e2.end(), std::back_inserter(communs));
        if (communs.empty()) continue;
        FPaires.push_back({classe, tableParties.NumeroPartitionDePartieDeClasseNumero(p1), p1,
                           tableParties.NumeroPartitionDePartieDeClasseNumero(p2), p2, TypeEtatDuLien::Bonhomme});
      }
  }
  auto cle = [](const TypePartieEleveEnCommun& P) {
    return std::tie(P.NumeroClasse, P.NumeroPartition1, P.NumeroPartie1, P.NumeroPartition2, P.NumeroPartie2);
  };
  std::sort(FPaires.begin(), FPaires.end(), [&](const auto& A, const auto& B) { return cle(A) < cle(B); });
  for (uint32_t paire = 0; paire < FPaires.size(); ++paire) {
    const TCardinalDynArray e1 = ElevesDePartie(ABase, FPaires[paire].NumeroPartie1);
    const TCardinalDynArray e2 = ElevesDePartie(ABase, FPaires[paire].NumeroPartie2);
    for (uint32_t e : e1) {
      const TypeEtatCoche etat = std::binary_search(e2.begin(), e2.end(), e) ? CocheLesDeux : CochePartie1;
      FEleves.push_back({paire, etat, e, etat});
    }
    for (uint32_t e : e2)
      if (!std::binary_search(e1.begin(), e1.end(), e)) FEleves.push_back({paire, CochePartie2, e, CochePartie2});
  }
  std::sort(FEleves.begin(), FEleves.end(), [](const TypeEleveEnCommun& A, const TypeEleveEnCommun& B) {
    return std::tie(A.NumeroPartieEleve, A.EtatCoches, A.NumeroEleve) <
           std::tie(B.NumeroPartieEleve, B.EtatCoches, B.NumeroEleve);
  });
}

std::vector<uint32_t> TElevesEnCommun::ElevesDePaire(uint32_t APaire) const {
  std::vector<uint32_t> rangs;
  for (uint32_t r = 0; r < FEleves.size(); ++r)
    if (FEleves[r].NumeroPartieEleve == APaire) rangs.push_back(r);
  return rangs;
}

uint32_t TElevesEnCommun::NombreCochesDansLesDeux(uint32_t APaire) const {
  return static_cast<uint32_t>(std::count_if(FEleves.begin(), FEleves.end(), [&](const TypeEleveEnCommun& E) {
    return E.NumeroPartieEleve == APaire && E.EtatCochesEdites == CocheLesDeux;
  }));
}

uint32_t TElevesEnCommun::NombreEleves(uint32_t APaire) const {
  return static_cast<uint32_t>(ElevesDePaire(APaire).size());
}

void TElevesEnCommun::BasculerLien(uint32_t APaire) {
  if (APaire >= FPaires.size()) return;
  TypePartieEleveEnCommun& p = FPaires[APaire];
  if (p.EtatDuLien == TypeEtatDuLien::Lien)
    p.EtatDuLien = NombreCochesDansLesDeux(APaire) > 0 ? TypeEtatDuLien::Bonhomme : TypeEtatDuLien::Rien;
  else
    p.EtatDuLien = TypeEtatDuLien::Lien;
}

void TElevesEnCommun::MettreAJourEtat(uint32_t APaire) {
  TypePartieEleveEnCommun& p = FPaires[APaire];
  const bool dansLesDeux = NombreCochesDansLesDeux(APaire) > 0;
  if (p.EtatDuLien == TypeEtatDuLien::Bonhomme && !dansLesDeux)
    p.EtatDuLien = TypeEtatDuLien::Rien;
  else if (p.EtatDuLien == TypeEtatDuLien::Rien && dansLesDeux)
    p.EtatDuLien = TypeEtatDuLien::Bonhomme;
}

bool TElevesEnCommun::BasculerCoche(uint32_t ARang, int32_t APartie) {
  if (ARang >= FEleves.size() || (APartie != 1 && APartie != 2)) return false;
  const TypeEleveEnCommun ligne = FEleves[ARang];
  if (ligne.EtatCoches != CocheLesDeux) return false;
  const TypePartieEleveEnCommun& paire = FPaires[ligne.NumeroPartieEleve];
  const uint32_t partie = APartie == 1 ? paire.NumeroPartie1 : paire.NumeroPartie2;
  const TypeEtatCoche bit = APartie == 1 ? CochePartie1 : CochePartie2;
  const bool cocher = (ligne.EtatCochesEdites & bit) == 0;
  for (TypeEleveEnCommun& e : FEleves) {
    if (e.NumeroEleve != ligne.NumeroEleve || e.EtatCoches != CocheLesDeux) continue;
    const TypePartieEleveEnCommun& p = FPaires[e.NumeroPartieEleve];
    TypeEtatCoche b = 0;
    if (p.NumeroPartie1 == partie)
      b = CochePartie1;
    else if (p.NumeroPartie2 == partie)
      b = CochePartie2;
    if (!b) continue;
    e.EtatCochesEdites = cocher ? static_cast<TypeEtatCoche>(e.EtatCochesEdites | b)
                                : static_cast<TypeEtatCoche>(e.EtatCochesEdites & ~b);
  }
  for (uint32_t p = 0; p < FPaires.size(); ++p) MettreAJourEtat(p);
  return true;
}

bool TElevesEnCommun::ValiderPossible() const {
  return std::none_of(FPaires.begin(), FPaires.end(),
                      [](const TypePartieEleveEnCommun& P) { return P.EtatDuLien == TypeEtatDuLien::Bonhomme; });
}

bool TElevesEnCommun::Valider(TBaseXiZYV& ABase) {
  if (!ValiderPossible()) return false;
  FValide = true;
  MarquerPartiesLieesAvecElevesEnCommun(ABase);
  std::set<std::pair<uint32_t, uint32_t>> retires;  // (part, pupil)
  for (const TypeEleveEnCommun& e : FEleves) {
    if (e.EtatCochesEdites == e.EtatCoches) continue;
    const TypePartieEleveEnCommun& p = FPaires[e.NumeroPartieEleve];
    const TypeEtatCoche perdus = static_cast<TypeEtatCoche>(e.EtatCoches & ~e.EtatCochesEdites);
    if (perdus & CochePartie1) retires.insert({p.NumeroPartie1, e.NumeroEleve});
    if (perdus & CochePartie2) retires.insert({p.NumeroPartie2, e.NumeroEleve});
  }
  for (const auto& [partie, eleve] : retires) SupprimerEleveDeLaPartie(ABase, partie, eleve);
  for (uint32_t paire = 0; paire < FPaires.size(); ++paire) {
    const TypePartieEleveEnCommun& p = FPaires[paire];
    if (p.EtatDuLien != TypeEtatDuLien::Lien) continue;
    EnregistrerRetablissementLien(ABase, p.NumeroPartie1, p.NumeroPartie2);
    AppelGarde<IServiceRelationPartiesDeClasse>(ABase, [&](IServiceRelationPartiesDeClasse& S) {
      S.LierLesParties(p.NumeroPartie1, p.NumeroPartie2, true, false);
    });
    if (NombreCochesDansLesDeux(paire) == 0)
      ModifierCreationManuelleLiens(ABase, p.NumeroPartie1, p.NumeroPartie2, false);
    // Linked, the two parts may no longer hold their courses at the same time.
    EnregistrerCoursDepositionnesDePartie(ABase, p.NumeroPartie1);
    EnregistrerCoursDepositionnesDePartie(ABase, p.NumeroPartie2);
  }
  return true;
}

void TElevesEnCommun::Annuler(TBaseXiZYV& ABase) {
  AppelGarde<IServiceParametresConfiguration>(
      ABase, [](IServiceParametresConfiguration& S) { S.ModifierGestionParEleves(false); });
  NotifierGestionParElevesModifiee(false);
}

bool VerifierElevesEnCommun(TBaseXiZYV& ABase) {
  TElevesEnCommun modele;
  modele.Construire(ABase);
  if (modele.Paires().empty()) return false;
  if (const IPtr<IDialoguesGestionEleve> dialogues = GetDialoguesGestionEleve())
    dialogues->AfficherElevesEnCommun(modele);
  if (!modele.Valide()) modele.Annuler(ABase);
  return true;
}

}  // namespace nv
