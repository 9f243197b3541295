// Storage of the staff and teachers' functions, the grades, the company functions, the professional
// fields and the inspectors: the codecs made from the declarations, the origins of older labels and the
// initial-articles managers of the staff and teachers' functions and of the grades.
#include "storage/shared/net_table_drv_fonctions.h"

#include "core/chaines.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

namespace {

// The origin of the first word equal to the label, case aside; the user origin (0) when none.
template <class O, size_t N>
O OrigineDeLibelle(const std::string& ALibelle, const char* const (&AMots)[N]) {
  // The position of a word fixes its origin: index i gives the value i + 1, so each word list must
  // follow the order of its enumeration, whose value 0 is left to the user origin. For instance
  // "agrege" matches index 1 of the grades' words and gives 2.
  for (size_t i = 0; i < N; ++i)
    if (ComparerChainesSelonLocale(ALibelle, AMots[i], TypeComparaisonLocale::IgnorerCasse) == 0)
      return static_cast<O>(i + 1);
  return O{};
}

}  // namespace

TypeOrigineCreationFonctionProf OrigineCreationFonctionProfDeLibelle(const std::string& ALibelle) {
  // Inserting or moving a word here shifts the origin given to every label after it: "DIRECTION",
  // second, has to stay the value 2.
  static constexpr const char* mots[] = {"ENSEIGNT", "DIRECTION", "SURVEILL.", "EDUCATION", "DOCUMENT", "ASSIST ETR"};
  return OrigineDeLibelle<TypeOrigineCreationFonctionProf>(ALibelle, mots);
}

TypeOrigineCreationGrade OrigineCreationGradeDeLibelle(const std::string& ALibelle) {
  // These are fixed words, not translations; LibelleInitialGrade goes through the dictionary
  // instead, so the two lists may differ in a translated base.
  static constexpr const char* mots[] = {"PEGC", "AGREGE", "AE"};
  return OrigineDeLibelle<TypeOrigineCreationGrade>(ALibelle, mots);
}

void TReglesNetFonctionProf::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle,
                                           TypeFonctionProf& AArticle) {
  AArticle.Libelle = TypeChaineCourte25(ALibelle);
  // The origin is worked out from the label as the article now holds it, after the cut to 25
  // characters, not from the text received.
  AArticle.OrigineCreation = OrigineCreationFonctionProfDeLibelle(static_cast<std::string>(AArticle.Libelle));
}

void TReglesNetGrade::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle, TypeGrade& AArticle) {
  AArticle.Libelle = TypeChaineCourte25(ALibelle);
  AArticle.OrigineCreation = OrigineCreationGradeDeLibelle(static_cast<std::string>(AArticle.Libelle));
}

std::string LibelleInitialGrade(TypeOrigineCreationGrade AOrigine) {
  // Each predefined origin has its case, and the user origin falls out of the switch to the empty
  // string, since it has no label of its own.
  switch (AOrigine) {
    case TypeOrigineCreationGrade::OCG_Pre_PEGC: return TexteTraduitSinon("WinGrade/PEGC", "PEGC");
    case TypeOrigineCreationGrade::OCG_Pre_AGREGE: return TexteTraduitSinon("WinGrade/AGREGE", "AGREGE");
    case TypeOrigineCreationGrade::OCG_Pre_AE: return TexteTraduitSinon("WinGrade/AE", "AE");
    case TypeOrigineCreationGrade::OCG_Utilisateur: break;
  }
  return {};
}

void TGestionnaireArticlesInitiauxFonctionPersonnel::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiFonctionPersonnel* fonctions = FBaseXiDrv->FFonctionPersonnel;
  if (!fonctions) return;
  using O = TypeOrigineCreationFonctionPersonnel;
  // Each origin is handled on its own, so one that is missing in a search-only pass gives 0 and
  // does not stop the following ones.
  for (O origine : {O::OCFP_Professeur, O::OCFP_AssistanteSociale, O::OCFP_Proviseur, O::OCFP_Surveillant, O::OCFP_CPE})
    // The table refuses to register a number that designates no function: nothing to register then.
    if (const uint32_t numero = TrouverOuCreerFonction(AChercherSeulement, origine))
      fonctions->AjouterPreExistants(numero);
}

uint32_t TGestionnaireArticlesInitiauxFonctionPersonnel::TrouverOuCreerFonction(
    bool AChercherSeulement, TypeOrigineCreationFonctionPersonnel AOrigine) {
  TXiFonctionPersonnel* fonctions = FBaseXiDrv->FFonctionPersonnel;
  TypeFonctionPersonnel modele;
  fonctions->InitialiserArticle(modele);
  // The origin, name and kind are set after InitialiserArticle, so that the initial values cannot
  // replace them.
  modele.OrigineCreation = AOrigine;
  modele.Nom = TypeChaineCourte30(NomOrigineCreationFonctionPersonnel(AOrigine));
  // The table is read by the numeric value of the origin, so a new origin needs its entry at the
  // matching position.
  modele.GenreFonction = GenreFonctionSelonOrigine[static_cast<size_t>(AOrigine)];
  const std::string nom = static_cast<std::string>(modele.Nom);
  TLignePredefinie ligne;
  ligne.Nom = "FONCTIONPERSONNEL (" + nom + ")";
  // The lambdas capture locals by reference: the line is only usable during this call and must not
  // be kept after the return.
  ligne.ParOrigine = [&] { return fonctions->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine); };
  ligne.ParLibelle = [&] { return fonctions->NumeroArticleDeNom(modele.Nom); };
  ligne.Creer = [&] {
    IPtr<IServiceFonctionPersonnel> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    // The service works on a copy, which keeps modele, and the name ParLibelle searches with, as
    // built above.
    TypeFonctionPersonnel article = modele;
    uint32_t numero = 0;
    service->CreerSurModele(article, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

void TGestionnaireArticlesInitiauxFonctionProf::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiFonctionProf* fonctions = FBaseXiDrv->FFonctionProf;
  if (!fonctions) return;
  using O = TypeOrigineCreationFonctionProf;
  for (O origine : {O::OCFP_Pre_Enseignement, O::OCFP_Pre_Direction, O::OCFP_Pre_Surveillant, O::OCFP_Pre_Education,
                    O::OCFP_Pre_Documentation, O::OCFP_Pre_AssistEtr})
    fonctions->AjouterPreExistants(
        TrouverOuCreerFonction(AChercherSeulement, LibelleInitialFonctionProf(origine), origine));
}

uint32_t TGestionnaireArticlesInitiauxFonctionProf::TrouverOuCreerFonction(bool AChercherSeulement,
                                                                           const std::string& ALibelle,
                                                                           TypeOrigineCreationFonctionProf AOrigine) {
  TXiFonctionProf* fonctions = FBaseXiDrv->FFonctionProf;
  // ParLibelle is left unset on purpose of the search rule: only the origin can identify an
  // existing function, and ALibelle serves the line's name and the creation.
  TLignePredefinie ligne;
  ligne.Nom = "FONCTIONPROF (" + ALibelle + ")";
  ligne.ParOrigine = [&] { return fonctions->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine); };
  ligne.Creer = [&] {
    IPtr<IServiceFonctionProf> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    // The origin goes to the service together with the label, so no marking step follows, unlike
    // for the grades.
    service->Creer(AOrigine, ALibelle, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

void TGestionnaireArticlesInitiauxGrade::GererArticlesPreExistants(bool AChercherSeulement) {
  if (!FBaseXiDrv->FGrade) return;
  using O = TypeOrigineCreationGrade;
  // The numbers returned are dropped: unlike the two kinds of functions, the grades are not passed
  // to AjouterPreExistants, and only the stored origin tells them apart.
  for (O origine : {O::OCG_Pre_PEGC, O::OCG_Pre_AGREGE, O::OCG_Pre_AE})
    TrouverOuCreerGrade(AChercherSeulement, origine, LibelleInitialGrade(origine));
}

uint32_t TGestionnaireArticlesInitiauxGrade::TrouverOuCreerGrade(bool AChercherSeulement,
                                                                 TypeOrigineCreationGrade AOrigine,
                                                                 const std::string& ALibelle) {
  TXiGrade* grades = FBaseXiDrv->FGrade;
  // A grade that already carries the origin ends the work here, before any search by label,
  // creation or write to the table.
  if (const uint32_t numero = grades->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine)) return numero;
  // The same shortened label serves the search and the creation, so a grade created from a long
  // label is found again by the next search.
  const TypeChaineCourte25 libelle(ALibelle);
  TLignePredefinie ligne;
  ligne.Nom = "GRADE (" + static_cast<std::string>(libelle) + ")";
  ligne.ParLibelle = [&] { return grades->NumeroArticleDeLibelle(libelle); };
  ligne.Creer = [&] {
    IPtr<IServiceGrade> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(libelle, numero);
    return numero;
  };
  // This first call only finds or creates. The service receives no origin, so a grade just created
  // needs the marking below as much as one found by its label.
  const uint32_t numero = TrouverOuCreer(ligne, AChercherSeulement);
  if (numero != 0) {
    // The origin goes in through the table, a search-only pass included; inside the policy's guard, so
    // that a refusal is journalled, not raised.
    TLignePredefinie marquage;
    marquage.Nom = ligne.Nom;
    // The number is already known, so the search by label simply returns it; this leads the policy
    // to its found case and from there to MarquerOrigine.
    marquage.ParLibelle = [&] { return numero; };
    marquage.MarquerOrigine = [&](uint32_t ANumero) {
      TypeGrade grade = grades->Get(ANumero);
      // A grade that already has the origin is left alone, which spares a needless modification of
      // the table.
      if (grade.OrigineCreation == AOrigine) return;
      grade.OrigineCreation = AOrigine;
      grades->ModifierCS(ANumero, grade);
    };
    // False is passed whatever AChercherSeulement holds, so that the marking is not held back.
    // Nothing can be created by this call: the search gives a non-zero number and Creer is unset.
    TrouverOuCreer(marquage, false);
  }
  // The number is returned even when the marking was refused, since the grade itself exists.
  return numero;
}

// One line for each table declared with NV_STOCKAGE in the header, in the same order; the two
// lists have to be kept in step.
NV_STOCKAGE_DEFINITIONS(FonctionPersonnel)
NV_STOCKAGE_DEFINITIONS(FonctionProf)
NV_STOCKAGE_DEFINITIONS(Grade)
NV_STOCKAGE_DEFINITIONS(FonctionEntreprise)
NV_STOCKAGE_DEFINITIONS(DomaineProfessionnel)
NV_STOCKAGE_DEFINITIONS(InspecteurPedagogique)

}  // namespace nv
