#include "engine/domain/professeurs.h"

#include <cmath>

#include "core/chaines.h"
#include "engine/domain/occupation.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/parcours_articles.h"

namespace nv {

namespace {

// The occupation marks belong to the current base: a teacher of another base is read as it stands.
void RafraichirProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  if (BaseZyvCourante() == &ABase) RafraichirRessourceExistanteSiMarquee(TypeGenreRessource::Professeur, ANumero);
}

bool LireProfesseur(TBaseXiZYV& ABase, uint32_t ANumero, TypeProfesseur& AProfesseur) {
  return ABase.FProfesseur && ANumero != 0 && ABase.FProfesseur->TryGet(ANumero, AProfesseur);
}

const TypeProfesseur* ProfesseurCourant(TBaseXiZYV& ABase) {
  if (!ABase.FProfesseur || ABase.FProfesseur->NumArticleCourant() == 0) return nullptr;
  return &ABase.FProfesseur->ArticleCourant();
}

template <class F>
std::string TexteProfesseur(TBaseXiZYV& ABase, uint32_t ANumero, F ATexte) {
  TypeProfesseur professeur;
  return LireProfesseur(ABase, ANumero, professeur) ? ATexte(professeur) : std::string();
}

template <class F>
std::string TexteProfesseurCourant(TBaseXiZYV& ABase, F ATexte) {
  const TypeProfesseur* professeur = ProfesseurCourant(ABase);
  return professeur ? ATexte(*professeur) : std::string();
}

}  // namespace

bool TProfesseur::ProfesseurDeNomPrenomExiste(TBaseXiZYV& ABase, const TypeChaineCourte30& ANom,
                                              const TypeChaineCourte16& APrenom, uint32_t& ANumProf) {
  ANumProf = 0;
  TXiProfesseur* table = ABase.FProfesseur;
  if (!table) return false;
  TypeProfesseur masque;
  table->ViderArticle(masque);
  masque.Nom = ANom;
  masque.Prenom = APrenom;
  auto iter = table->FIndexParNomEtPrenom->InitSearch(masque);
  TypeProfesseur trouve;
  if (!iter.SuivantEtCopier(trouve) || !(trouve.Nom == ANom) || !(trouve.Prenom == APrenom)) return false;
  ANumProf = iter.Numero();
  return true;
}

TypeDuree TProfesseur::ApportReel(TBaseXiZYV& ABase, uint32_t ANumero) {
  RafraichirProfesseur(ABase, ANumero);
  TypeProfesseur p;
  if (!LireProfesseur(ABase, ANumero, p)) return TypeDuree::Create(0);
  const TypeDuree d = p.QuotiteService - p.QuotiteServiceRendu - p.AHE - p.Decharge;
  return d > TypeDuree::Create(0) ? d : TypeDuree::Create(0);
}

std::string TProfesseur::StrQuotiteServiceRendu(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero,
                         [](const TypeProfesseur& p) { return TOutilDuree::DureeEnChaine(p.QuotiteServiceRendu); });
}

bool AccederProfesseurParNomPrenom(TBaseXiZYV& ABase, const TypeChaineCourte30& ANom,
                                   const TypeChaineCourte16& APrenom) {
  uint32_t numero = 0;
  return TProfesseur::ProfesseurDeNomPrenomExiste(ABase, ANom, APrenom, numero) &&
         ABase.FProfesseur->AccederParNumero(numero);
}

bool AccederProfesseurUniqueDeNomSansPrenom(TBaseXiZYV& ABase, std::string_view ANom) {
  TXiProfesseur* table = ABase.FProfesseur;
  if (!table) return false;
  TypeProfesseur masque;
  table->ViderArticle(masque);
  masque.Nom = Rogner(ANom);
  auto* index = table->FIndexParNomEtPrenom;
  auto iter = index->InitSearch(masque);
  TypeProfesseur trouve;
  uint32_t unique = 0, nombre = 0;
  // Same name as the index compares it; the walk ends at the first other name.
  while (iter.SuivantEtCopier(trouve) && index->ComparaisonArticles_(masque, trouve, 1) == 0) {
    if (trouve.Prenom.FLongueur != 0) continue;
    if (++nombre > 1) return false;
    unique = iter.Numero();
  }
  return nombre == 1 && table->AccederParNumero(unique);
}

TypeSupport TypeSupportDeChaine(std::string_view AChaine) {
  if (EgauxSansCasse(AChaine, "P") || EgauxSansCasse(AChaine, "Principal")) return TypeSupport::Principal;
  if (EgauxSansCasse(AChaine, "S") || EgauxSansCasse(AChaine, "Secondaire")) return TypeSupport::Secondaire;
  return TypeSupport::Gele;
}

std::string StrPrenomProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase, [](const TypeProfesseur& p) { return p.Prenom.VersChaine(); });
}
std::string StrAbreviationNomProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase, [](const TypeProfesseur& p) { return p.AbreviationNom.VersChaine(); });
}
std::string StrAbreviationNomProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [](const TypeProfesseur& p) { return p.AbreviationNom.VersChaine(); });
}
std::string StrInfosProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase, [](const TypeProfesseur& p) { return p.Infos.VersChaine(); });
}
std::string StrQuotiteAnnuelleProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase,
                                [](const TypeProfesseur& p) { return TOutilDuree::DureeEnChaine(p.QuotiteAnnuelle); });
}
std::string StrQuotiteServiceProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase,
                                [](const TypeProfesseur& p) { return TOutilDuree::DureeEnChaine(p.QuotiteService); });
}
std::string StrMaxHeuresServicesProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(
      ABase, [](const TypeProfesseur& p) { return TOutilDuree::DureeEnChaine(p.MaxHeuresServices); });
}
std::string StrNombreHeuresP1ProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase, [](const TypeProfesseur& p) { return std::to_string(p.NombreHeuresP1); });
}
std::string StrEchelonProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [](const TypeProfesseur& p) {
    return p.EchelonGrade == 0 ? std::string() : std::to_string(p.EchelonGrade);
  });
}

std::string StrSupport(TypeSupport ASupport) {
  switch (ASupport) {
    case TypeSupport::Principal: return "Principal";
    case TypeSupport::Secondaire: return "Secondaire";
    case TypeSupport::Gele: return "Gelé";
  }
  return "??";
}
std::string StrSupportProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [](const TypeProfesseur& p) { return StrSupport(p.Support); });
}

std::string StrNombrePlacesEnHeures(TypeDuree ADureePlace, uint32_t ANombrePlaces) {
  if (ANombrePlaces == 0) return "*";
  const TypeDuree duree = TOutilDuree::NombrePlacesEnDuree(ADureePlace, ANombrePlaces);
  const double minutes = std::round(duree.EnJours() * TypeDuree::UnitesMinutes);
  if (!std::isfinite(minutes)) return TOutilDuree::DureeEnChaine(duree);
  const auto entieres = static_cast<int64_t>(minutes);
  if (entieres % 60 != 0) return TOutilDuree::DureeEnChaine(duree);
  return std::to_string(entieres / 60);
}

std::string StrMaxDemiJourneesTravaillees(uint32_t ANombre) { return ANombre == 8 ? "*" : std::to_string(ANombre); }

bool AccederFonctionProf(TBaseXiZYV& ABase, std::string_view ALibelle) {
  return AccederParLibelle(ABase.FFonctionProf, ALibelle);
}
bool AccederGrade(TBaseXiZYV& ABase, std::string_view ALibelle) { return AccederParLibelle(ABase.FGrade, ALibelle); }
bool AccederModaliteAffectation(TBaseXiZYV& ABase, std::string_view ALibelle) {
  return AccederParLibelle(ABase.FModaliteAffectation, ALibelle);
}
bool AccederModaliteService(TBaseXiZYV& ABase, std::string_view ALibelle) {
  return AccederParLibelle(ABase.FModaliteService, ALibelle);
}
bool AccederNatureSupport(TBaseXiZYV& ABase, std::string_view ALibelle) {
  return AccederParLibelle(ABase.FNatureSupport, ALibelle);
}

std::string StrGradeProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero,
                         [&](const TypeProfesseur& p) { return StrLibelleDe(ABase.FGrade, p.NumeroGrade); });
}
std::string StrModaliteAffectationProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [&](const TypeProfesseur& p) {
    return StrLibelleDe(ABase.FModaliteAffectation, p.NumeroModaliteAffectation);
  });
}
std::string StrModaliteServiceProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [&](const TypeProfesseur& p) {
    return StrLibelleDe(ABase.FModaliteService, p.NumeroModaliteService);
  });
}
std::string StrFonctionProfProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(
      ABase, ANumero, [&](const TypeProfesseur& p) { return StrLibelleDe(ABase.FFonctionProf, p.NumeroFonctionProf); });
}
std::string StrNatureSupportProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [&](const TypeProfesseur& p) {
    return StrLibelleDe(ABase.FNatureSupport, p.NumeroNatureSupport);
  });
}

}  // namespace nv
