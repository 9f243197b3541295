// Storage of the families, levels, languages, options, orientations, stages and pillars: the codecs
// made from the declarations, the origins the older layouts give back from a label, and the predefined
// families and levels.
#include "storage/shared/net_table_drv_niveaux.h"

#include <iterator>

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

namespace {

using OMM = TypeOrigineCreationMetaMatiere;
using ON = TypeOrigineCreationNiveau;

// One row per predefined family, read by both the older-layout origin lookup and the pass that
// finds or creates the families, so a changed label affects how older records are recognised as
// well as what is created.
struct TFamillePredefinie {
  OMM Origine;
  // Used as the search key, so it has to stay unique and within the 30 characters of the search
  // mask; the longest, "PREVENTION SANTE ENVIRONNEMENT", fills exactly 30.
  const char* Libelle;
  // Handed to the service on creation and never compared: several rows share "OPTION FACULTATIVE",
  // so it could not identify a family.
  const char* LibelleLong;
};
// In origin order; the labels are the same in every language.
constexpr TFamillePredefinie FamillesPredefinies[] = {
    {OMM::OCMM_Pre_Francais, "FRANCAIS", "FRANCAIS"},
    {OMM::OCMM_Pre_Mathematiques, "MATHEMATIQUES", "MATHEMATIQUES"},
    {OMM::OCMM_Pre_LV1, "LV1", "PREMIERE LANGUE VIVANTE"},
    {OMM::OCMM_Pre_SVT, "SVT", "SCIENCES DE LA VIE ET DE LA TERRE"},
    {OMM::OCMM_Pre_PhysiqueChimie, "PHYSIQUE-CHIMIE", "PHYSIQUE-CHIMIE"},
    {OMM::OCMM_Pre_EPS, "EPS", "EDUCATION PHYSIQUE ET SPORTIVE"},
    {OMM::OCMM_Pre_ArtsPlastiques, "ARTS PLASTIQUES", "ARTS PLASTIQUES"},
    {OMM::OCMM_Pre_EducationMusicale, "EDUCATION MUSICALE", "EDUCATION MUSICALE"},
    {OMM::OCMM_Pre_Technologie, "TECHNOLOGIE", "TECHNOLOGIE"},
    {OMM::OCMM_Pre_LV2, "LV2", "DEUXIEME LANGUE VIVANTE"},
    {OMM::OCMM_Pre_Latin, "LATIN", "OPTION FACULTATIVE"},
    {OMM::OCMM_Pre_Grec, "GREC", "OPTION FACULTATIVE"},
    {OMM::OCMM_Pre_LangueRegionale, "LANGUE REGIONALE", "OPTION FACULTATIVE"},
    {OMM::OCMM_Pre_HistoireGeographie, "HISTOIRE-GEOGRAPHIE", "HISTOIRE-GEOGRAPHIE"},
    {OMM::OCMM_Pre_EducationCivique, "EDUCATION CIVIQUE", "EDUCATION CIVIQUE"},
    {OMM::OCMM_Pre_SciencesPhysiques, "SCIENCES PHYSIQUES", "SCIENCES PHYSIQUES"},
    {OMM::OCMM_Pre_VieSocialeEtPprofessionnelle, "PREVENTION SANTE ENVIRONNEMENT", "PREVENTION SANTE ENVIRONNEMENT"},
    {OMM::OCMM_Pre_EducationArtistique, "EDUCATION ARTISTIQUE", "EDUCATION ARTISTIQUE"},
    {OMM::OCMM_Pre_HistGeoEdCivique, "HIST-GEO-ED.CIVIQUE", "HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE"},
    {OMM::OCMM_Pre_EconomieFamillialeEtSociale, "ECONOMIE FAMILIALE ET SOCIALE", "ECONOMIE FAMILIALE ET SOCIALE"},
    {OMM::OCMM_Pre_EducationSocioCulturelle, "EDUCATION SOCIO-CULTURELLE", "EDUCATION SOCIO-CULTURELLE"},
    {OMM::OCMM_Pre_SciencesBiologiques, "SCIENCES BIOLOGIQUES", "SCIENCES BIOLOGIQUES"},
    {OMM::OCMM_Pre_SectTechnAgricTert, "SECT.TECHN.AGRIC.TERT.", "SECTEURS TECHNIQUES, AGRICOLES, ACTIV. TERTIAIRES"},
    {OMM::OCMM_Pre_DecouvProfession6H, "DECOUV. PROFESSION. 6H", "DECOUVERTE PROFESSIONNELLE 6H"},
    {OMM::OCMM_Pre_DecouvProfession3H, "DECOUV. PROFESSION. 3H", "OPTION FACULTATIVE"},
    {OMM::OCMM_Pre_VieScolaire, "VIE SCOLAIRE", "VIE SCOLAIRE"},
    {OMM::OCMM_Pre_B2I, "B2I", "B2I"},
    {OMM::OCMM_Pre_NiveauA2EnLangueEtrangere, "NIVEAU A2 EN LANGUE ETRANGERE", "NIVEAU A2 EN LANGUE"},
    {OMM::OCMM_Pre_NiveauA2EnLangueRegionale, "NIVEAU A2 EN LANGUE REGIONALE", "NIVEAU A2 EN LANGUE REGIONALE"},
    {OMM::OCMM_Pre_HistoireDesArts, "HISTOIRE DES ARTS", "OPTION FACULTATIVE"},
};
// Ties the table to the expected number of predefined families: a row dropped or added by mistake
// stops the build.
static_assert(std::size(FamillesPredefinies) == 30);

// The labels of the predefined levels, by origin (the user origin has none).
const TChaineRessource* const GLibellesNiveauxPredefinis[] = {
    nullptr,
    &DeclarerChaineRessource("StockageDrv_Niveaux", "Niveau6EME", "6EME"),
    &DeclarerChaineRessource("StockageDrv_Niveaux", "Niveau5EME", "5EME"),
    &DeclarerChaineRessource("StockageDrv_Niveaux", "Niveau4EME", "4EME"),
    &DeclarerChaineRessource("StockageDrv_Niveaux", "Niveau3EME", "3EME"),
    &DeclarerChaineRessource("StockageDrv_Niveaux", "Niveau2NDE", "2NDE"),
    &DeclarerChaineRessource("StockageDrv_Niveaux", "Niveau1ERE", "1ERE"),
    &DeclarerChaineRessource("StockageDrv_Niveaux", "NiveauTERMINALE", "TERMINALE"),
};

// The current codes of the marks product's computer-skills pillars.
const TChaineRessource& GCodeB2ICollege =
    DeclarerChaineRessource("StockageDrv_Niveaux", "CodeB2ICollege", "B2I Collège");
// Replaces the older "B2ILycée", which had no space, when `CodeAncien` recognises it.
const TChaineRessource& GCodeB2ILycee = DeclarerChaineRessource("StockageDrv_Niveaux", "CodeB2ILycee", "B2I Lycée");

// Blanks count here: callers that want them ignored must trim first, as `CodeAncien` does for its
// own comparisons.
bool MemeLibelle(std::string_view A, std::string_view B) {
  return ComparerChainesSelonLocale(A, B, TypeComparaisonLocale::IgnorerCasse) == 0;
}

// The article of a predefined origin found or created by the row (whose search by origin, by label,
// label marking and creation it completes), then, when it was created or found by label without the
// origin, given the origin through the table. A search-only pass changes nothing.
template <class TTable, class O>
uint32_t TrouverOuCreerAvecOrigine(TTable& ATable, TLignePredefinie ALigne, O AOrigine, bool AChercherSeulement) {
  // The lambdas hold references to the table and to this call's parameters, so the row must not
  // outlive the call.
  ALigne.ParOrigine = [&] { return ATable.NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine); };
  // Works on a copy of the whole article and writes it back, so that only the origin changes and
  // the other fields keep their values.
  ALigne.MarquerOrigine = [&](uint32_t ANumero) {
    auto article = ATable.Get(ANumero);
    article.OrigineCreation = AOrigine;
    ATable.ModifierCS(ANumero, article);
  };
  const uint32_t numero = TrouverOuCreer(ALigne, AChercherSeulement);
  // The origin is compared again because a creation goes through a service that receives labels
  // but no origin. An article found by its origin already matches and is not written a second
  // time.
  if (numero != 0 && !AChercherSeulement && ATable.Existe(numero) && ATable.Get(numero).OrigineCreation != AOrigine) {
    // Created by the service as a user article: the origin is given in the policy's guard.
    TLignePredefinie marquage;
    marquage.Nom = ALigne.Nom;
    // This second row has no creation step and its label search simply answers the number already
    // known, so the call can only lead to the marking. Passing false is right because a
    // search-only pass never enters this branch.
    marquage.ParLibelle = [numero] { return numero; };
    marquage.MarquerOrigine = ALigne.MarquerOrigine;
    TrouverOuCreer(marquage, false);
  }
  return numero;
}

}  // namespace

// For example "latin" with a deletable flag gives OCMM_Pre_Latin, while the same label on a family
// that was not deletable gives the user origin without looking at the table.
TypeOrigineCreationMetaMatiere OrigineCreationMetaMatiereDeLibelle(const std::string& ALibelle, bool ASupprimable) {
  if (!ASupprimable) return OMM::OCMM_Utilisateur;
  for (const auto& f : FamillesPredefinies)
    if (MemeLibelle(ALibelle, f.Libelle)) return f.Origine;
  return OMM::OCMM_Utilisateur;
}

TypeOrigineCreationNiveau OrigineCreationNiveauDeLibelle(const std::string& ALibelle) {
  // Kept apart from the translated labels above because older records hold fixed words: "2ND"
  // here, "2NDE" there. An older "2ND" gets its origin at reading, so the later pass can find it
  // by origin even though its label differs from the current one.
  static constexpr struct {
    const char* Libelle;
    ON Origine;
  } libelles[] = {{"6EME", ON::OCN_Pre_6EME},          {"5EME", ON::OCN_Pre_5EME}, {"4EME", ON::OCN_Pre_4EME},
                  {"3EME", ON::OCN_Pre_3EME},          {"2ND", ON::OCN_Pre_2ND},   {"1ERE", ON::OCN_Pre_1ERE},
                  {"TERMINALE", ON::OCN_Pre_TERMINALE}};
  for (const auto& l : libelles)
    if (MemeLibelle(ALibelle, l.Libelle)) return l.Origine;
  return ON::OCN_Utilisateur;
}

// Depends on the field order of the older layouts: the label is declared at offset 4, ahead of the
// flag at 168 or 86. Were the flag handled first, the comparison would run on a label not yet
// read.
void TReglesNetMetaMatiere::SupprimableAncien(stockage::TContexteCodec&, bool ASupprimable, TypeMetaMatiere& AArticle) {
  AArticle.OrigineCreation = OrigineCreationMetaMatiereDeLibelle(AArticle.Libelle, ASupprimable);
}

// The hook stands in for the plain copy of the field, so it has to store the label itself before
// deriving the origin.
void TReglesNetNiveau::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle, TypeNiveau& AArticle) {
  AArticle.Libelle = ALibelle;
  AArticle.OrigineCreation = OrigineCreationNiveauDeLibelle(ALibelle);
}

// The older layout has no order field, so the code is the only source for it.
void TReglesNetPilierDeCompetence::CodeAncien(stockage::TContexteCodec&, const std::string& ACode,
                                              TypePilierDeCompetence& AArticle) {
  // Stored untrimmed first; only the two computer-skills codes are replaced afterwards, so "
  // LVE-A2 " takes the order 2 but keeps its blanks.
  AArticle.Code = ACode;
  const std::string_view code = Rogner(ACode);
  if (ComparerChainesLocale(code, "B2ICollège") == 0) {
    AArticle.Ordre = -2;
    AArticle.Code = ChargerChaineRessource(GCodeB2ICollege);
  } else if (ComparerChainesLocale(code, "B2ILycée") == 0) {
    AArticle.Ordre = -1;
    AArticle.Code = ChargerChaineRessource(GCodeB2ILycee);
  } else if (ComparerChainesLocale(code, "LVE-A2") == 0) {
    AArticle.Ordre = 2;
  }
}

// The table is searched directly, but creation goes through the service obtained from the base's
// proxies. The result is 0 when the base has no family table.
uint32_t TGestionnaireArticlesInitiauxMetaMatiere::TrouverOuCreerMetaMatiere(bool AChercherSeulement,
                                                                             const std::string& ALibelle,
                                                                             TypeOrigineCreationMetaMatiere AOrigine,
                                                                             const std::string& ALibelleLong) {
  TXiMetaMatiere* familles = FBaseXiDrv->FMetaMatiere;
  if (!familles) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "METAMATIERE (" + ALibelle + ")";
  // The search mask's label holds 30 characters; the service receives the whole text.
  ligne.ParLibelle = [&] { return familles->NumeroArticleDeLibelle(TypeChaineCourte30(ALibelle)); };
  ligne.Creer = [&] {
    IPtr<IServiceMetaMatiere> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    // Starts at 0 so that a service call that sets no number reads as "none" and the origin step
    // is skipped.
    uint32_t numero = 0;
    service->Creer(ALibelle, ALibelleLong, numero);
    return numero;
  };
  return TrouverOuCreerAvecOrigine(*familles, std::move(ligne), AOrigine, AChercherSeulement);
}

void TGestionnaireArticlesInitiauxMetaMatiere::GererArticlesPreExistants(bool AChercherSeulement) {
  for (const auto& f : FamillesPredefinies)
    TrouverOuCreerMetaMatiere(AChercherSeulement, f.Libelle, f.Origine, f.LibelleLong);
}

// Unlike the families, the label is searched whole, without a cut to a fixed length.
uint32_t TGestionnaireArticlesInitiauxNiveau::TrouverOuCreerNiveau(bool AChercherSeulement, const std::string& ALibelle,
                                                                   TypeOrigineCreationNiveau AOrigine) {
  TXiNiveau* niveaux = FBaseXiDrv->FNiveau;
  if (!niveaux) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "NIVEAU (" + ALibelle + ")";
  ligne.ParLibelle = [&] { return niveaux->NumeroArticleDeLibelle(ALibelle); };
  ligne.Creer = [&] {
    IPtr<IServiceNiveau> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(ALibelle, numero);
    return numero;
  };
  return TrouverOuCreerAvecOrigine(*niveaux, std::move(ligne), AOrigine, AChercherSeulement);
}

void TGestionnaireArticlesInitiauxNiveau::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiNiveau* niveaux = FBaseXiDrv->FNiveau;
  // Tested here as well as in `TrouverOuCreerNiveau`, because the loop itself calls the table to
  // register each number.
  if (!niveaux) return;
  // Starts at 1 because entry 0, the user origin, is a null pointer that would be dereferenced
  // below. The index is cast straight to the origin, so the label array must keep the
  // enumeration's order: entry 1 is "6EME", entry 7 "TERMINALE".
  for (size_t i = 1; i < std::size(GLibellesNiveauxPredefinis); ++i) {
    const auto origine = static_cast<ON>(i);
    const uint32_t numero =
        TrouverOuCreerNiveau(AChercherSeulement, ChargerChaineRessource(*GLibellesNiveauxPredefinis[i]), origine);
    // Runs in a search-only pass too, and a level that was not found is registered with the number
    // 0.
    niveaux->AjouterNiveauPredefini(origine, numero);
  }
}

// One line for each table declared with NV_STOCKAGE in the header; a table added there needs its
// line here.
NV_STOCKAGE_DEFINITIONS(MetaMatiere)
NV_STOCKAGE_DEFINITIONS(Niveau)
NV_STOCKAGE_DEFINITIONS(LV1)
NV_STOCKAGE_DEFINITIONS(Option)
NV_STOCKAGE_DEFINITIONS(Orientation)
NV_STOCKAGE_DEFINITIONS(Palier)
NV_STOCKAGE_DEFINITIONS(PilierDeCompetence)

}  // namespace nv
