// Storage of the pupils: the codecs made from the declaration, the national division's name, the older
// layouts' pupil regime, birthplace, default establishment and the address split out of them.
#include "storage/timetable/net_table_zyv_eleve.h"

#include "core/conversion_dynamique.h"
#include "kernel/convertisseurs.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_mef.h"
#include "storage/timetable/net_table_zyv_eleves_conseil_lieux.h"
#include "storage/timetable/net_table_zyv_etablissements_anciens.h"

namespace nv {

// Turns stored pupil records into pupil articles and back, through hooks that the declared layouts
// name for the fields a plain copy cannot handle. Some hooks write straight into the pupil, after
// looking a value up in another table. The address hooks of the older layouts instead park their
// values in the storage object, which is itself a TDonneesEleveAncien.
// TEleveAncien::DeserialiserArticle clears those values, runs the codecs, then calls
// ConvertirEleveAncien, which needs the whole record read before it can make one address. That
// shared state is why older records are read one by one.
NV_STOCKAGE_DEFINITIONS(Eleve)

namespace {

// The cast is to a reference, so it throws std::bad_cast when the table is not a TEleveAncien.
// Only layouts declared with TEleveAvant1500 or TEleveAvant1600 may therefore name the address
// hooks.
TDonneesEleveAncien& Donnees(stockage::TContexteCodec& AContexte) {
  // varies: the codec's context holds its table as any table
  return dynamic_cast<TDonneesEleveAncien&>(AContexte.Table);
}

}  // namespace

// Town and country are expected as numbers already converted from their Idents, with 0 for none.
uint32_t CreerCoordonneesEleveAvant1600(TBaseXiDrv* ABaseXiDrv, const std::string& AAdresse1,
                                        const std::string& AAdresse2, const std::string& AAdresse3,
                                        const std::string& AAdresse4, const std::string& ACodePostal,
                                        uint32_t ANumeroVille, uint32_t ANumeroPays, const std::string& AEMail,
                                        const std::string& ATelephone, bool AAvecSMS) {
  TAdresseExtraite adresse;
  adresse.Adresse1 = AAdresse1;
  adresse.Adresse2 = AAdresse2;
  adresse.Adresse3 = AAdresse3;
  adresse.Adresse4 = AAdresse4;
  adresse.CodePostal = ACodePostal;
  adresse.NumeroVille = ANumeroVille;
  adresse.NumeroPays = ANumeroPays;
  adresse.EMail = AEMail;
  adresse.NumeroPortable = ATelephone;
  adresse.SMSAutorise = AAvecSMS;
  return CreerCoordonneesExtraites(ABaseXiDrv, adresse);
}

void MemoriserLieuEleveAvant1400(TBaseXiZYV* ABaseXiZYV, uint32_t AIdentLieu, uint32_t AIdentEleve) {
  if (AIdentLieu == 0) return;  // no birthplace: no town to give
  // Without a base or an old places table the birthplace is dropped silently, and the pupil is
  // still read.
  if (auto* lieux = ABaseXiZYV ? ABaseXiZYV->TableDeClasse<TXiLieu>() : nullptr)
    lieux->MemoriserLieuEleveAvant1400DIdent(AIdentLieu, AIdentEleve);
}

// ---------------------------------------------------------------------------------------------------
// The hooks

void TReglesNetEleve::RegimeAncien_IA_EnCours(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleve& A) {
  A.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeEleve = RegimeEleveAvant1600(C, AIdent);
}

// Each year has its own hook because a hook receives the value and the pupil, but not the year it
// belongs to.
void TReglesNetEleve::RegimeAncien_IA_Precedente(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleve& A) {
  A.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroRegimeEleve = RegimeEleveAvant1600(C, AIdent);
}

void TReglesNetEleve::PaysNatEtNaissance(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleve& A) {
  A.InfoNaissance.NumeroPaysNat =
      ConvertirIdentEnNumero(stockage::TableDe<TXiPays>(C), AIdent, false, C.Xi(), C.Erreur, false, 0);
  // Copies the number just converted, so this must follow the nationality's conversion; an unknown
  // country gives both fields the same result.
  A.InfoNaissance.NumeroPaysNaissance = A.InfoNaissance.NumeroPaysNat;
}

void TReglesNetEleve::Lieu(stockage::TContexteCodec& C, const uint32_t& AIdentLieu, TypeEleve& A) {
  // A.Ident must already be filled here; the layouts that use this hook declare Ident as their
  // first field, ahead of IdentLieu.
  MemoriserLieuEleveAvant1400(ConversionDynamique<TBaseXiZYV>(C.BaseXi()), AIdentLieu, A.Ident);
}

void TReglesNetEleve::DivisionGEP(stockage::TContexteCodec& C, const std::string& ANom, TypeEleve& A) {
  auto* divisions = ConversionDynamique<TXiDivisionGEP>(stockage::TableDe<TXiDivisionGEP>(C));
  // An empty name is refused before the search, and a missing table counts as an unknown name.
  const bool connue = !ANom.empty() && divisions && divisions->PremierArticleDeNomEtPartie(ANom, false) != 0;
  A.NomDivisionGEP = connue ? ANom : std::string();
}

void TReglesNetEleve::DivisionGEP(stockage::TContexteCodec&, const TypeEleve& A, std::string& ANom) {
  ANom = A.NomDivisionGEP.VersChaine();
}

void TReglesNetEleve::EtablissementTraduit(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleve& A) {
  TDictionnaireConvertisseurs* convertisseurs = C.Table.Convertisseurs();
  // Two steps: the old Ident becomes a base establishment's Ident, then that Ident becomes a
  // number. Without a dictionary the Ident taken is 0.
  const uint32_t ident = convertisseurs ? convertisseurs->Translater(NomTranslateurEtablissementZYV, AIdent) : 0;
  A.NumeroDefautEtablissement =
      ConvertirIdentEnNumero(stockage::TableDe<TXiEtablissementBase>(C), ident, false, C.Xi(), C.Erreur, false, 0);
}

// The pupil parameter is unnamed because these hooks leave it untouched: Adresse1, for example,
// becomes Donnees(C).Adresse1 = V.
#define NV_CROCHET_ELEVE(Nom, TypeValeur, Champ) \
  void TReglesNetEleve::Nom(stockage::TContexteCodec& C, const TypeValeur& V, TypeEleve&) { Donnees(C).Champ = V; }
NV_CROCHET_ELEVE(Adresse1, std::string, Adresse1)
NV_CROCHET_ELEVE(Adresse2, std::string, Adresse2)
NV_CROCHET_ELEVE(Adresse3, std::string, Adresse3)
NV_CROCHET_ELEVE(Adresse4, std::string, Adresse4)
NV_CROCHET_ELEVE(CodePostal, std::string, CodePostal)
NV_CROCHET_ELEVE(EMail, std::string, EMail)
NV_CROCHET_ELEVE(Telephone, std::string, Telephone)
NV_CROCHET_ELEVE(IdentVille, uint32_t, IdentVille)
NV_CROCHET_ELEVE(IdentPays, uint32_t, IdentPays)
NV_CROCHET_ELEVE(AvecSMS, bool, AvecSMS)
#undef NV_CROCHET_ELEVE

// ---------------------------------------------------------------------------------------------------
// The work after an older record

void ConvertirEleveAncien(TNetXi& ATable, const TDonneesEleveAncien& ADonnees, TypeEleve& AArticle,
                          IPtr<IErreur>& AErreur, bool ARegleEtablissementPrincipal) {
  auto* base = ConversionDynamique<TBaseXiZYV>(ATable.BaseXi());
  // With another kind of base, the pupil stays as the codecs left it, with neither default
  // establishment nor address added.
  if (!base) return;
  // True for the three layouts read through TEleveAvant1500. With 0 or 1 establishment the main
  // one's number is taken; with 2 the result is 0. When false, the number set by
  // EtablissementTraduit must survive, so nothing is written.
  if (ARegleEtablissementPrincipal && base->FEtablissementBase)
    AArticle.NumeroDefautEtablissement =
        base->FEtablissementBase->NombreArticles() <= 1 ? base->FEtablissementBase->NumeroPrincipal() : 0;
  // The hooks kept raw Idents, so town and country are converted here, reporting into the same
  // error object as the record's own codecs.
  const uint32_t ville =
      ConvertirIdentEnNumero(base->FVille, ADonnees.IdentVille, false, ATable.XiObj(), AErreur, false, 0);
  const uint32_t pays =
      ConvertirIdentEnNumero(base->FPays, ADonnees.IdentPays, false, ATable.XiObj(), AErreur, false, 0);
  AArticle.NumeroCoordonnees = CreerCoordonneesEleveAvant1600(
      base, ADonnees.Adresse1, ADonnees.Adresse2, ADonnees.Adresse3, ADonnees.Adresse4, ADonnees.CodePostal, ville,
      pays, ADonnees.EMail, ADonnees.Telephone, ADonnees.AvecSMS);
}

}  // namespace nv
