// Storage of the school exams and of the competence items: the codecs made from the declarations, the
// predefined exams and the origins of the older ones.
#include "storage/shared/net_table_drv_examen_scolaire.h"

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "storage/shared/articles_initiaux.h"
#include "storage/shared/net_table_drv_anciennes_tbx.h"

namespace nv {

namespace {
using OExamenScolaire = TypeOrigineCreationExamenScolaire;
// These four short labels are each shared by several rows of the table below. They only feed the
// text of newly created exams: matching reads the abbreviation and the long label, so editing one
// does not change which exams are recognised.
constexpr const char* SCLV2 = "collège option LV2";
constexpr const char* SCDPRO = "collège option découverte professionnelle";
constexpr const char* SP = "professionnelle sans option";
constexpr const char* SPDPRO = "professionnelle, option découverte professionnelle";
}  // namespace

// An abbreviation alone does not identify a row: "SC-LV2" stands on six of them, and the long
// label tells them apart. Long labels are kept in 80 characters, which the "SC DP6" row for
// Histoire des Arts fills exactly, so a new text has no room beyond that. The row order is also
// the order of search and creation.
const TExamenScolairePredefini ExamensScolairesPredefinis[20] = {
    {OExamenScolaire::OCES_Pre_BrevetSCLV2_LATIN, "SC-LV2", SCLV2, "collège, option LV2, option facultative Latin",
     "Option facultative Latin"},
    {OExamenScolaire::OCES_Pre_BrevetSCLV2_GREC, "SC-LV2", SCLV2, "collège, option LV2, option facultative Grec",
     "Option facultative Grec"},
    {OExamenScolaire::OCES_Pre_BrevetSCLV2_LANGUE, "SC-LV2", SCLV2,
     "collège, option LV2, option facultative Langue régionale", "Option facultative Langue régionale"},
    {OExamenScolaire::OCES_Pre_BrevetSCDPRO_LV2, "SC DP6", SCDPRO,
     "collège, option découverte professionnelle, option facultative LV2", "Option facultative LV2"},
    {OExamenScolaire::OCES_Pre_BrevetSCDPRO_LANGUE, "SC DP6", SCDPRO,
     "collège, option découverte professionnelle, option facultative Langue régionale",
     "Option facultative Langue régionale"},
    {OExamenScolaire::OCES_Pre_BrevetSP_LV1, "SP", SP, "professionnelle LV1 sans option ", "Candidat inscrit en LV1"},
    {OExamenScolaire::OCES_Pre_BrevetSP_SCP, "SP", SP, "professionnelle Sciences Physiques sans option",
     "Candidat inscrit en Sc. Physiques"},
    {OExamenScolaire::OCES_Pre_BrevetSPA, "SPA", "professionnelle, option agricole", "professionnelle, option agricole",
     ""},
    {OExamenScolaire::OCES_Pre_BrevetST, "ST", "technologique, sans option", "technologique, sans option", ""},
    {OExamenScolaire::OCES_Pre_BrevetSTA, "STA", "technologique, option agricole", "technologique, option agricole",
     ""},
    {OExamenScolaire::OCES_Pre_BrevetSCLV2_SANSOPTION, "SC-LV2", SCLV2, "collège, option LV2, sans option facultative",
     "Sans option facultative"},
    {OExamenScolaire::OCES_Pre_BrevetSCDPRO_SANSOPTION, "SC DP6", SCDPRO,
     "collège, option découverte professionnelle, sans option facultative", "Sans option facultative"},
    {OExamenScolaire::OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, "SC-LV2", SCLV2,
     "collège, option LV2, option facultative découverte professionnelle",
     "Option facultative découverte professionnelle 3h"},
    {OExamenScolaire::OCES_Pre_BrevetSCDPRO_LATIN, "SC DP6", SCDPRO,
     "collège, option découverte professionnelle, option facultative Latin", "Option facultative Latin"},
    {OExamenScolaire::OCES_Pre_BrevetSCDPRO_GREC, "SC DP6", SCDPRO,
     "collège, option découverte professionnelle, option facultative Grec", "Option facultative Grec"},
    {OExamenScolaire::OCES_Pre_BrevetSPDPRO_LV1, "SP DP6", SPDPRO,
     "professionnelle LV1 option découverte professionnelle", "Candidat inscrit en LV1"},
    {OExamenScolaire::OCES_Pre_BrevetSPDPRO_SCP, "SP DP6", SPDPRO,
     "professionnelle Sciences Physiques option découverte professionnelle", "Candidat inscrit en Sc. Physiques"},
    {OExamenScolaire::OCES_Pre_BrevetSTDPRO, "ST DP6", "technologique, option découverte professionnelle",
     "technologique, option découverte professionnelle", ""},
    {OExamenScolaire::OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS, "SC-LV2", SCLV2,
     "collège, option LV2, option facultative Histoire des Arts", "Option facultative Histoire des Arts"},
    {OExamenScolaire::OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS, "SC DP6", SCDPRO,
     "collège, option découverte professionnelle, option facultative Histoire des Arts",
     "Option facultative Histoire des Arts"},
};

// Both texts must match the same row. For example " sc dp6 " with the long label ending in "option
// facultative Latin" gives OCES_Pre_BrevetSCDPRO_LATIN, while "SC DP6" with a long label of the
// user's own matches no row and gives OCES_Utilisateur.
TypeOrigineCreationExamenScolaire OrigineCreationExamenScolaireDe(const std::string& AAbreviation,
                                                                  const std::string& ALibelleLong) {
  const std::string_view abreviation = Rogner(AAbreviation);
  const std::string_view libelle = Rogner(ALibelleLong);
  // The table's texts are trimmed as well as the arguments, because the long label of
  // OCES_Pre_BrevetSP_LV1 ends with a space and would otherwise differ from its own trimmed copy.
  for (const TExamenScolairePredefini& examen : ExamensScolairesPredefinis)
    if (ComparerChainesSelonLocale(abreviation, Rogner(examen.Abreviation), TypeComparaisonLocale::IgnorerCasse) == 0 &&
        ComparerChainesSelonLocale(libelle, Rogner(examen.LibelleLong), TypeComparaisonLocale::IgnorerCasse) == 0)
      return examen.Origine;
  return OExamenScolaire::OCES_Utilisateur;
}

// The declarations of both older layouts must keep the Abreviation field ahead of this hook, since
// the origin is computed from what the record holds at this point.
void TReglesNetExamenScolaire::LibelleLongAncien(stockage::TContexteCodec&, const std::string& ALibelleLong,
                                                 TypeExamenScolaire& AArticle) {
  // The label is stored first and compared from the record, so the origin is decided on the text
  // the exam really keeps and not on the raw one.
  AArticle.LibelleLong = TypeChaineCourte80(ALibelleLong);
  AArticle.OrigineCreation = OrigineCreationExamenScolaireDe(static_cast<std::string>(AArticle.Abreviation),
                                                             static_cast<std::string>(AArticle.LibelleLong));
}

// Only the resolved text enters the record, not the ident, so an item read from either older
// layout ends up with a plain label like a current one.
void TReglesNetElementPilierDeCompetence::LibelleTBX(stockage::TContexteCodec& AContexte, const uint32_t& AIdentLibelle,
                                                     TypeElementPilierDeCompetence& AArticle) {
  AArticle.Libelle = StrTexteDIdent(ConversionDynamique<TBaseXiDrv>(AContexte.BaseXi()), AIdentLibelle, AContexte.Xi());
}

// Describes one exam to the shared TrouverOuCreer as a set of callbacks. They capture the locals
// and AExamen by reference, so the description must not outlive this call. Without an exam table
// the result is 0.
uint32_t TGestionnaireArticlesInitiauxExamenScolaire::TrouverOuCreerExamen(bool AChercherSeulement,
                                                                           const TExamenScolairePredefini& AExamen) {
  TXiExamenScolaire* examens = FBaseXiDrv->FExamenScolaire;
  if (!examens) return 0;
  // The service is requested only when an exam has to be marked or created; the two lookups go
  // straight to the table.
  const auto service = [&] {
    IPtr<IServiceExamenScolaire> s;
    GetServiceExamenScolaire(FBaseXiDrv->ListeProxies(), s);
    return s;
  };
  TLignePredefinie ligne;
  // Named by the long label, since two rows such as those of "SP" would be indistinguishable by
  // abbreviation.
  ligne.Nom = std::string("EXAMENSCOLAIRE (") + AExamen.LibelleLong + ")";
  ligne.ParOrigine = [&] { return examens->NumeroArticleDOrigineCreationSaufUtilisateur(AExamen.Origine); };
  // The texts are converted to the 20 and 80 character types of the record's own fields before the
  // lookup.
  ligne.ParLibelle = [&] {
    return examens->NumeroArticleDAbreviationEtLibelleLong(TypeChaineCourte20(AExamen.Abreviation),
                                                           TypeChaineCourte80(AExamen.LibelleLong));
  };
  // Once marked, the exam can be found by its origin on a later pass, even if its texts have been
  // changed since.
  ligne.MarquerOrigine = [&](uint32_t ANumero) { service()->ModifierOrigineCreation(ANumero, AExamen.Origine); };
  // The number starts at 0, so a creation that supplies none yields 0. The short label goes before
  // the long one in this call, unlike in the lookup above, which takes no short label.
  ligne.Creer = [&] {
    uint32_t numero = 0;
    service()->Creer(AExamen.Origine, AExamen.Abreviation, AExamen.LibelleCourt, AExamen.LibelleLong,
                     AExamen.LibelleOption, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

// The search-only flag is passed on unchanged for each row, and the resulting number is registered
// before the next row is handled.
void TGestionnaireArticlesInitiauxExamenScolaire::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiExamenScolaire* examens = FBaseXiDrv->FExamenScolaire;
  if (!examens) return;
  for (const TExamenScolairePredefini& examen : ExamensScolairesPredefinis)
    examens->AjouterPreExistants(TrouverOuCreerExamen(AChercherSeulement, examen));
}

// The layouts come from the lists in the header, where offsets must follow from widths: W(n) takes
// 2n + 2 bytes. In the current exam block, 5 + 42 = 47, 47 + 102 = 149, 149 + 162 = 311 and 311 +
// 102 = 413, the block size. Widening one text shifts all that follows it.
NV_STOCKAGE_DEFINITIONS(ExamenScolaire)
NV_STOCKAGE_DEFINITIONS(ElementPilierDeCompetence)

}  // namespace nv
